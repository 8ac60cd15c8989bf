// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundstatus.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

namespace tonvista::app {

void SoundStatus::showNoSound(const QString& reason)
{
    const QString text = QCoreApplication::translate("SoundStatus", "Geen geluid: %1").arg(reason);
    QStatusBar* bar = m_window.statusBar();
    if (m_line == nullptr) {
        bar->setSizeGripEnabled(false);
        m_line = new QLabel(bar);
        m_line->setObjectName(QStringLiteral("soundstatus"));
        m_line->setFont(QApplication::font("QStatusBar"));
        m_line->setContentsMargins(4, 2, 4, 2);
        m_line->setWordWrap(true);
        m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bar->addWidget(m_line, 1);
    }
    m_line->setText(text);
    // The bar's layout asks the label for its height at no particular width; a long reason
    // wraps at the window's.
    m_line->setFixedHeight(m_line->heightForWidth(m_window.width() - 2 * bar->layout()->contentsMargins().left()));
    bar->show();
}

void SoundStatus::showSound()
{
    if (m_line == nullptr)
        return;
    m_line->clear();
    m_window.statusBar()->hide();
}

QString SoundStatus::text() const { return m_line == nullptr ? QString() : m_line->text(); }

} // namespace tonvista::app
