// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/optionsfile.h"
#include "app/statusnote.h"
#include "chords/chordworkbench.h"
#include "chords/harmonyspelling.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMainWindow;
class QMenu;

namespace tonvista::app {

class FinderMode;
class MidiKeyboard;

/// The additions to the main window's "Opties" menu: the chord finder, the
/// spelling by harmony, the MIDI output and the MIDI keyboard input. The
/// menu gets them when it is first opened, so a run that never opens it has
/// the window exactly as it was. Nothing is read or written until
/// useSettingsFile(), and no sequencer port is opened until openMidiInput().
class OptionsMenu : public QObject {
    Q_OBJECT

public:
    /// Works on the controls of `window`; `showChord` shows the workbench's
    /// chord (its name, tones and picture) again.
    OptionsMenu(QMainWindow& window, const chords::ChordWorkbench& workbench,
                std::function<void()> showChord);
    ~OptionsMenu() override;

    OptionsMenu(const OptionsMenu&) = delete;
    OptionsMenu& operator=(const OptionsMenu&) = delete;

    /// The window has shown the workbench's name and tones: the finder or the
    /// spelling by harmony show theirs over them.
    void chordShown();
    /// The window has shown the workbench's picture: the finder shows its own.
    void pictureShown();

    /// Applies the choices kept in `path` and keeps every later choice there.
    /// An output port that is gone falls back to the embedded synthesizer,
    /// with a note in the window.
    void useSettingsFile(const QString& path);
    /// Opens the MIDI input port "Tonvista"; without a sequencer the input
    /// menu stays disabled and nothing else happens.
    void openMidiInput();

    [[nodiscard]] FinderMode& finder() { return *m_finder; }
    [[nodiscard]] MidiKeyboard& keyboard() { return *m_keyboard; }
    /// The keys the play commands play: those of the finder in finder mode,
    /// else `chordKeys`, the workbench's.
    [[nodiscard]] const chords::KeyFlags& playedKeys(const chords::KeyFlags& chordKeys) const;

    [[nodiscard]] bool spellByDegree() const { return m_choices.spellByDegree; }
    void setSpellByDegree(bool on);

    /// The output device of the play commands now: -1 the embedded
    /// synthesizer, 0.. the ALSA ports, the chosen port found by its name. A
    /// chosen port that is not there gives the embedded synthesizer, with a
    /// note in the window until the port is back or another output is chosen.
    [[nodiscard]] int outputDevice();

    [[nodiscard]] QString statusNote() const { return m_note.text(); }

    /// The menu's entries, made if they are not there yet.
    [[nodiscard]] QAction* finderAction();
    [[nodiscard]] QAction* spellingAction();
    [[nodiscard]] QMenu* outputMenu();
    [[nodiscard]] QMenu* inputMenu();

private:
    void buildMenu();
    void fillOutputMenu();
    void fillInputMenu();
    void chooseOutput(const QString& port);
    void save();

    QMainWindow& m_window;
    const chords::ChordWorkbench& m_workbench;
    std::function<void()> m_showChord;
    FinderMode* m_finder;
    MidiKeyboard* m_keyboard;
    StatusNote m_note;
    chords::HarmonySpeller m_speller;
    OptionChoices m_choices;
    std::optional<QString> m_settingsPath;
    QMenu* m_options;
    QAction* m_finderAction = nullptr;
    QAction* m_spellingAction = nullptr;
    QMenu* m_outputMenu = nullptr;
    QMenu* m_inputMenu = nullptr;
};

} // namespace tonvista::app
