// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/layoutfonts.h"

#include <QFont>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace tonvista::dialogs {

namespace {

void applyPixelSize(QWidget* widget)
{
    const QVariant size = widget->property("fontPixelSize");
    if (size.isValid())
        setFontPixelSize(widget, size.toInt());
}

} // namespace

void setFontPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

void installFontSubstitutes()
{
    const QString liberation = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("Arial"), liberation);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), liberation);
}

void applyLayoutFonts(QWidget* form)
{
    // Parents first, so that children inherit the form's size before their own.
    applyPixelSize(form);
    for (QWidget* child : form->findChildren<QWidget*>())
        applyPixelSize(child);
}

void fitLabelsToText(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            label->adjustSize();
    }
}

} // namespace tonvista::dialogs
