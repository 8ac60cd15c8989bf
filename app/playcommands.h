// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/soundstatus.h"
#include "chords/chordstate.h"

class QMainWindow;

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::app {

/// The play commands of the main window: the lit keys struck together or one
/// after another from the lowest up, on the window's tone generator MidiGen1
/// (Reverb 100, Sustain on, the other properties at their defaults).
class PlayCommands {
public:
    enum class Style { Block, Arpeggio };

    /// MidiGen1 becomes a child of `window`.
    explicit PlayCommands(QMainWindow& window);
    /// Destroys MidiGen1, which first stops its stream and waits for it to close.
    ~PlayCommands();

    PlayCommands(const PlayCommands&) = delete;
    PlayCommands& operator=(const PlayCommands&) = delete;

    /// Plays the keys lit in `keys` with the instrument at
    /// `instrumentPosition` (0..9) of the instrument list on MIDI output
    /// `device`. A click before the synthesizer has loaded waits for it under
    /// a busy cursor; without MIDI output the status bar says why.
    void play(Style style, const chords::KeyFlags& keys, int instrumentPosition, int device);

    /// Ends the piece that plays, if one does.
    void stop();

    [[nodiscard]] midigen::TMidiGen& MidiGen1() { return *m_midiGen1; }

private:
    midigen::TMidiGen* m_midiGen1;
    SoundStatus m_soundStatus;
};

} // namespace tonvista::app
