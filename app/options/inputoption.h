// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/sound/midikeyboard.h"

#include <QObject>

class QActionGroup;
class QMenu;

namespace tonvista::app {

class FinderMode;
class StatusNote;

/// The MIDI keyboard input: the notes held on it become the finder's lit
/// keys, so playing names what is played. No sequencer port is opened until
/// open().
class InputOption : public QObject {
    Q_OBJECT

public:
    InputOption(FinderMode& finder, StatusNote& note);

    /// Opens the MIDI input port "Tonvista"; without a sequencer it stays
    /// unavailable and nothing else happens.
    void open();
    [[nodiscard]] MidiKeyboard& keyboard() { return m_keyboard; }

    /// Adds "none" and an entry per readable port to the emptied `menu`,
    /// exclusive in `group`, the connected one checked.
    void fillMenu(QMenu& menu, QActionGroup& group);

private:
    FinderMode& m_finder;
    StatusNote& m_note;
    MidiKeyboard m_keyboard;
};

} // namespace tonvista::app
