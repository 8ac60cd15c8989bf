// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/workbench/chordworkbench.h"

#include <QObject>

class QAction;
class QWidget;

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::app {

class ChordWindow;
class ProgressionWindow;
class SpellingOption;

/// The "Akkoordenreeks..." entry at the end of the "Opties" menu, added when the menu is first
/// opened, and the progression window it shows beside the main window, made on first use.
class ProgressionOption : public QObject {
    Q_OBJECT

public:
    /// The window spells its tones as `spelling` says, following each change.
    ProgressionOption(ChordWindow& window, QWidget& mainWindow, midigen::TMidiGen& midiGen,
                      const chords::ChordWorkbench& workbench, const SpellingOption& spelling);
    ~ProgressionOption() override;

    /// The menu entry, made if it is not there yet.
    [[nodiscard]] QAction* action();
    /// Shows the progression window beside the main window.
    void showWindow();
    /// The window, nullptr until first shown.
    [[nodiscard]] ProgressionWindow* window() const { return m_progressionWindow; }

private:
    ChordWindow& m_window;
    QWidget& m_mainWindow;
    midigen::TMidiGen& m_midiGen;
    const chords::ChordWorkbench& m_workbench;
    const SpellingOption& m_spelling;
    QAction* m_action = nullptr;
    ProgressionWindow* m_progressionWindow = nullptr; // a child of the main window
};

} // namespace tonvista::app
