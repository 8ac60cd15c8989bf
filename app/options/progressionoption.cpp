// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/progressionoption.h"

#include "app/progression/besideplace.h"
#include "app/widgets/chordwindow.h"
#include "app/progression/progressionwindow.h"
#include "app/options/spellingoption.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace tonvista::app {

// Adds the menu entry on demand and opens one progression window from it, which is made at the
// first request and used again after that. The menu's opening and a direct call of action() share
// the same path, so the entry exists once whichever comes first. The spelling option feeds the
// window from its creation on.
ProgressionOption::ProgressionOption(ChordWindow& window, QWidget& mainWindow, midigen::TMidiGen& midiGen,
                                     const chords::ChordWorkbench& workbench, const SpellingOption& spelling)
    : m_window(window)
    , m_mainWindow(mainWindow)
    , m_midiGen(midiGen)
    , m_workbench(workbench)
    , m_spelling(spelling)
{
    // Connected after the other options' entries, so this one comes last.
    connect(&m_window.optionsMenu(), &QMenu::aboutToShow, this, [this] { (void)action(); });
}

// Deletes neither the entry nor the window: their Qt parents, the menu and the main window, do
// that.
ProgressionOption::~ProgressionOption() = default;

QAction* ProgressionOption::action()
{
    if (m_action == nullptr) {
        QMenu& menu = m_window.optionsMenu();
        menu.addSeparator();
        m_action = menu.addAction(tr("Akkoorden&reeks..."));
        m_action->setObjectName(QStringLiteral("Akkoordenreeks1"));
        connect(m_action, &QAction::triggered, this, &ProgressionOption::showWindow);
    }
    return m_action;
}

void ProgressionOption::showWindow()
{
    if (m_progressionWindow == nullptr) {
        m_progressionWindow = new ProgressionWindow(m_window, m_midiGen, m_workbench, &m_mainWindow);
        m_progressionWindow->setObjectName(QStringLiteral("ProgressionWindow"));
        // changed reports only later switches, so the present spelling is handed over by hand
        // first.
        m_progressionWindow->setSpellByDegree(m_spelling.isOn());
        connect(&m_spelling, &SpellingOption::changed, m_progressionWindow, &ProgressionWindow::setSpellByDegree);
    }
    // A window already on screen keeps the place the user gave it; a closed one is placed anew.
    if (!m_progressionWindow->isVisible()) {
        // Beside the main window, and on its screen even when the main window fills most of it.
        const QScreen* screen = m_mainWindow.screen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : m_mainWindow.frameGeometry();
        // Sized first, because the place below is worked out from the window's size.
        m_progressionWindow->adjustSize();
        m_progressionWindow->move(
            besidePlace(m_mainWindow.frameGeometry(), m_progressionWindow->frameGeometry().size(), available));
    }
    m_progressionWindow->show();
    // show() does nothing for a window that is already visible, so these two bring it forward from
    // behind others.
    m_progressionWindow->raise();
    m_progressionWindow->activateWindow();
}

} // namespace tonvista::app
