// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/sound/soundstatus.h"
#include "chords/theory/chordstate.h"

#include <functional>

class QMainWindow;
class QTimer;

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::app {

/// The play commands of the main window: the lit keys struck together or one
/// after another from the lowest up, on the window's tone generator MidiGen1
/// (Reverb 100, Sustain on, the other properties at their defaults).
class StatusNote;

class PlayCommands {
public:
    enum class Style { Block, Arpeggio };

    /// MidiGen1 becomes a child of `window`; `note` is the window's line for
    /// notes, where the commands say why nothing sounds.
    PlayCommands(QMainWindow& window, StatusNote& note);
    /// Destroys MidiGen1, which first stops its stream and waits for it to close.
    ~PlayCommands();

    PlayCommands(const PlayCommands&) = delete;
    PlayCommands& operator=(const PlayCommands&) = delete;

    /// Plays the keys lit in `keys` with the instrument at
    /// `instrumentPosition` (0..9) of the instrument list on MIDI output
    /// `device`. A click before the synthesizer has loaded waits for it under
    /// a busy cursor; without MIDI output the window's note says why.
    void play(Style style, const chords::LitKeys& keys, int instrumentPosition, int device);

    /// Ends the piece that plays, if one does.
    void stop();

    /// Says in the note why nothing sounds, for a reason of the MIDI system.
    void showNoSound(const QString& reason) { m_soundStatus.showNoSound(reason); }

    /// Says in the note why the embedded synthesizer cannot play as soon as
    /// its loading at start has failed, while `device()` names it as the output.
    void watchSynthesizerLoad(std::function<int()> device);

    [[nodiscard]] midigen::TMidiGen& toneGenerator() { return *m_toneGenerator; }

private:
    void sayWhySynthesizerIsSilent();

    midigen::TMidiGen* m_toneGenerator;
    SoundStatus m_soundStatus;
    std::function<int()> m_device;
    QTimer* m_loadWatch = nullptr;
};

} // namespace tonvista::app
