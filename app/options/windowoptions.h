// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/options/findermode.h"
#include "app/options/highcontrastoption.h"
#include "app/options/inputoption.h"
#include "app/options/optionsmenu.h"
#include "app/options/outputoption.h"
#include "app/settings/savedoptions.h"
#include "app/options/spellingoption.h"
#include "app/widgets/statusnote.h"
#include "chords/workbench/chordworkbench.h"

#include <QString>

#include <optional>

namespace tonvista::app {

class ChordWindow;

/// The options of the main window, each a piece of its own, and their menu:
/// the chord finder, the spelling by harmony, the MIDI output and input, and
/// the options file that keeps the choices. Nothing is read or written until
/// useSettingsFile(), and no sequencer port is opened until openMidiInput().
class WindowOptions {
public:
    /// The options show their notes in `note`, the window's line for them.
    WindowOptions(ChordWindow& window, const chords::ChordWorkbench& workbench, StatusNote& note);

    WindowOptions(const WindowOptions&) = delete;
    WindowOptions& operator=(const WindowOptions&) = delete;

    /// The window has shown the workbench's name and tones: the finder or the
    /// spelling by harmony show theirs over them.
    void chordShown();
    /// The window has shown the workbench's picture: the finder shows its own.
    void pictureShown();

    /// Applies the choices kept in `path` and keeps every later choice there.
    /// An output port that is gone falls back to the embedded synthesizer,
    /// with a note in the window.
    /// Without a path, nothing is kept (see SavedOptions::use()).
    void useSettingsFile(const std::optional<QString>& path);
    /// Opens the MIDI input port "Tonvista"; without a sequencer the input
    /// menu stays disabled and nothing else happens.
    void openMidiInput();

    /// The keys the play commands play: those of the finder in finder mode,
    /// else `chordKeys`, the workbench's.
    [[nodiscard]] const chords::LitKeys& playedKeys(const chords::LitKeys& chordKeys) const;

    [[nodiscard]] FinderMode& finder() { return m_finder; }
    [[nodiscard]] SpellingOption& spelling() { return m_spelling; }
    [[nodiscard]] OutputOption& output() { return m_output; }
    [[nodiscard]] InputOption& input() { return m_input; }
    [[nodiscard]] OptionsMenu& menu() { return m_menu; }
    [[nodiscard]] HighContrastOption& highContrast() { return m_highContrast; }
    /// The note the options show in the window; empty when there is none.
    [[nodiscard]] QString statusNote() const { return m_note.text(); }

private:
    StatusNote& m_note;
    SavedOptions m_saved;
    FinderMode m_finder;
    SpellingOption m_spelling;
    OutputOption m_output;
    InputOption m_input;
    OptionsMenu m_menu;
    HighContrastOption m_highContrast;
};

} // namespace tonvista::app
