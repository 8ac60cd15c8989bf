// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundstatus.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace tonvista::app {

void SoundStatus::showNoSound(const QString& reason)
{
    const QString text = QCoreApplication::translate("SoundStatus", "Geen geluid: %1").arg(reason);
    if (m_line == nullptr) {
        QStatusBar* bar = m_window.statusBar();
        bar->setSizeGripEnabled(false);
        m_line = new QLabel(bar);
        m_line->setObjectName(QStringLiteral("soundstatus"));
        m_line->setWordWrap(true);
        m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bar->addWidget(m_line, 1);
    }
    m_line->setText(text);
    m_window.statusBar()->show();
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
