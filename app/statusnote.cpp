// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statusnote.h"

#include "dialogs/layoutfonts.h"

#include <QLabel>

namespace tonvista::app {

namespace {

// Below the root buttons' and the play commands' group boxes (they end at
// 358), above the formulas' (it begins at 379).
constexpr QRect kPlace(16, 359, 792, 19);
constexpr int kFontPixels = 14;

} // namespace

void StatusNote::show(const QString& text)
{
    if (m_label == nullptr) {
        if (text.isEmpty())
            return;
        m_label = new QLabel(&m_area);
        m_label->setObjectName(QStringLiteral("Statusregel"));
        m_label->setGeometry(kPlace);
        dialogs::setFontPixelSize(m_label, kFontPixels);
    }
    m_label->setText(text);
    m_label->setToolTip(text);
    m_label->setVisible(!text.isEmpty());
}

QString StatusNote::text() const { return m_label == nullptr ? QString() : m_label->text(); }

} // namespace tonvista::app
