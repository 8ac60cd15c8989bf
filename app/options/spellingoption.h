// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/workbench/chordworkbench.h"
#include "chords/finder/harmonyspelling.h"

#include <QObject>

namespace tonvista::app {

class ChordWindow;
class FinderMode;
class SavedOptions;

/// The spelling by harmony: while it is on, the tones field spells the
/// window's chord one letter per degree, and so do the finder's answers.
class SpellingOption : public QObject {
    Q_OBJECT

public:
    SpellingOption(ChordWindow& window, const chords::ChordWorkbench& workbench, FinderMode& finder,
                   SavedOptions& saved);

    [[nodiscard]] bool isOn() const;
    /// Turns it on or off, shows the chord anew and keeps the choice.
    void setOn(bool on);
    /// The kept choice takes effect: the finder and the menu follow it and
    /// the chord is shown anew.
    void applyKept();

    /// Follows the chord the workbench has just built or inverted.
    void follow();
    /// Shows the workbench's tones spelled by harmony, when it is on.
    void showTones();

signals:
    void changed(bool on);

private:
    void takeEffect();

    ChordWindow& m_window;
    const chords::ChordWorkbench& m_workbench;
    FinderMode& m_finder;
    SavedOptions& m_saved;
    chords::HarmonySpeller m_speller;
};

} // namespace tonvista::app
