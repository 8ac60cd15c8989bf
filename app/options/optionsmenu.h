// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace tonvista::app {

class FinderMode;
class InputOption;
class OutputOption;
class SpellingOption;

/// The entries that the options add to the main window's "Opties" menu: the
/// chord finder, the spelling by harmony, the MIDI output and the MIDI
/// input. The menu gets them when it is first opened, so a run that never
/// opens it has the window exactly as it was.
class OptionsMenu : public QObject {
    Q_OBJECT

public:
    OptionsMenu(QMenu& options, FinderMode& finder, SpellingOption& spelling, OutputOption& output,
                InputOption& input);

    /// The menu's entries, made if they are not there yet.
    [[nodiscard]] QAction* finderAction();
    [[nodiscard]] QAction* spellingAction();
    [[nodiscard]] QMenu* outputMenu();
    [[nodiscard]] QMenu* inputMenu();

    /// The input entry says whether the MIDI keyboard input can be used, and
    /// why not.
    void showInputState();

private:
    void buildMenu();

    QMenu& m_options;
    FinderMode& m_finder;
    SpellingOption& m_spelling;
    OutputOption& m_output;
    InputOption& m_input;
    QAction* m_finderAction = nullptr;
    QAction* m_spellingAction = nullptr;
    QMenu* m_outputMenu = nullptr;
    QMenu* m_inputMenu = nullptr;
};

} // namespace tonvista::app
