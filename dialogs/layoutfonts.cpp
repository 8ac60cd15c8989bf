// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/layoutfonts.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace tonvista::dialogs {

namespace {

// Gives a form's widgets their pixel-sized layout fonts while setupUi is still running.
// LayoutFontsWhileBuilding puts an event filter on the application, which reacts to each
// fontPixelSize property by rewriting that widget's font. Labels are to be fitted after that,
// since their size depends on the final font.
const QString& liberationSans()
{
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}

bool isLayoutFamily(const QString& family)
{
    return family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif");
}

/// Watches the properties set on the main thread's objects for "fontPixelSize".
class PixelSizeFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The order of the tests matters: the event may be cast only once its type is known.
        if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType() &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixelSize") {
            auto* widget = static_cast<QWidget*>(watched);
            const QVariant pixels = widget->property("fontPixelSize");
            // Removing the property sends the same event with an invalid value, which toInt()
            // would turn into a size of 0.
            if (pixels.isValid()) {
                // Starting from the widget's own font keeps its weight and style, so the font must
                // be set before the property.
                QFont font = widget->font();
                if (isLayoutFamily(font.family()))
                    font.setFamilies({liberationSans()});
                font.setPixelSize(pixels.toInt());
                widget->setFont(font);
            }
        }
        return false;
    }
};

} // namespace

void setFontPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), liberationSans());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), liberationSans());
}

LayoutFontsWhileBuilding::LayoutFontsWhileBuilding() : m_filter(std::make_unique<PixelSizeFilter>())
{
    // The application object must exist before a form is built this way.
    QCoreApplication::instance()->installEventFilter(m_filter.get());
}

// Destroying the filter also ends its filtering, so no explicit removal is needed.
LayoutFontsWhileBuilding::~LayoutFontsWhileBuilding() = default;

void fitLabelsToText(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // A label without text, such as one for a pixmap, keeps the size the form gave it.
        if (!label->text().isEmpty())
            label->adjustSize();
    }
}

} // namespace tonvista::dialogs
