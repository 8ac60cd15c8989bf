// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/windowoptions.h"

#include "app/widgets/chordwindow.h"

namespace tonvista::app {

// Hands each chord shown to the finder or to the spelling by harmony, and carries the kept choices
// to the options that use them. Members are built in the order the class declares them and the
// later ones are given the earlier ones, so m_saved and m_finder have to stay declared above
// m_spelling and m_menu.
WindowOptions::WindowOptions(ChordWindow& window, const chords::ChordWorkbench& workbench, StatusNote& note)
    : m_note(note)
    , m_saved(m_note)
    , m_finder(window, workbench)
    , m_spelling(window, workbench, m_finder, m_saved)
    , m_output(m_saved, m_note)
    , m_input(m_finder, m_note)
    , m_menu(window.optionsMenu(), m_finder, m_spelling, m_output, m_input)
    , m_highContrast(window.optionsMenu(), window.keyboardPicture(), m_saved)
{
}

void WindowOptions::chordShown()
{
    // Comes before the finder check, so that the speller does not miss a chord shown in finder
    // mode.
    m_spelling.follow();
    if (m_finder.isActive())
        m_finder.present();
    else
        m_spelling.showTones();
}

void WindowOptions::pictureShown() { m_finder.presentPicture(); }

const chords::LitKeys& WindowOptions::playedKeys(const chords::LitKeys& chordKeys) const
{
    return m_finder.isActive() ? m_finder.litKeys() : chordKeys;
}

void WindowOptions::useSettingsFile(const std::optional<QString>& path)
{
    // Has to come first: the calls below act on the choices kept in this file.
    m_saved.use(path);
    m_spelling.applyKept();
    m_highContrast.applyKept();
    (void)m_output.device(); // says at once when the kept port is not there
}

void WindowOptions::openMidiInput()
{
    m_input.open();
    m_menu.showInputState();
}

} // namespace tonvista::app
