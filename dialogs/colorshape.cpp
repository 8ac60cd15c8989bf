// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/colorshape.h"

#include "chords/qt/qimagecanvas.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tonvista::dialogs {

namespace {

// A shape made a button is a button to a screen reader, pressed by its press action.
class ShapeButtonAccessible final : public QAccessibleWidget {
public:
    explicit ShapeButtonAccessible(ColorShape* shape) : QAccessibleWidget(shape, QAccessible::Button) {}

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ColorShape*>(widget())->press();
    }
};

QAccessibleInterface* shapeButtonFactory(const QString& className, QObject* object)
{
    auto* shape = qobject_cast<ColorShape*>(object);
    if (shape == nullptr || className != QLatin1String(ColorShape::staticMetaObject.className())
        || shape->focusPolicy() == Qt::NoFocus)
        return nullptr;
    return new ShapeButtonAccessible(shape);
}

} // namespace

ColorShape::ColorShape(QWidget* parent) : QWidget(parent) {}

void ColorShape::makeButton(const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(shapeButtonFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
}

void ColorShape::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The focus frame shows when the keyboard brought the focus, so a click leaves the look as it was.
void ColorShape::focusInEvent(QFocusEvent* event)
{
    m_showFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void ColorShape::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        m_showFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

void ColorShape::setColor(chords::Color color)
{
    m_color = color;
    update();
}

void ColorShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), chords::toQColor(m_color));
    if (m_showFocus && hasFocus()) {
        // Dark and light dashes, which read on any colour.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
}

void ColorShape::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the release come here, for every button.
    event->accept();
}

void ColorShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased();
}

} // namespace tonvista::dialogs
