// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/inputoption.h"

#include "app/options/findermode.h"
#include "app/widgets/statusnote.h"
#include "utils/reasontext.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tonvista::app {

// Passes the notes held on a MIDI keyboard to the finder, starting the finder when a note is
// played, and fills the menu that picks the source port. A failed connection is reported through
// the status note.
InputOption::InputOption(FinderMode& finder, StatusNote& note)
    : m_finder(finder)
    , m_note(note)
{
    connect(&m_keyboard, &MidiKeyboard::heldNotesChanged, this, [this](const std::vector<int>& notes) {
        // Playing on the keyboard names what is played.
        if (!m_finder.isActive() && !notes.empty())
            m_finder.setActive(true);
        // Asked again because setActive may just have changed it. An empty list passes here too,
        // so letting go of the last key reaches a running finder, though it never starts one.
        if (m_finder.isActive())
            m_finder.showHeldNotes(notes);
    });
}

void InputOption::open() { m_keyboard.open(); }

void InputOption::fillMenu(QMenu& menu, QActionGroup& group)
{
    const std::optional<midigen::AlsaPort>& connected = m_keyboard.connectedSource();
    QAction* none = menu.addAction(tr("Geen"));
    none->setCheckable(true);
    none->setChecked(!connected);
    none->setActionGroup(&group);
    // triggered, unlike toggled, is not emitted by setChecked, so filling the menu connects or
    // disconnects nothing.
    connect(none, &QAction::triggered, &m_keyboard, &MidiKeyboard::disconnectSource);
    const std::vector<midigen::AlsaPort> sources = m_keyboard.sources();
    if (sources.empty())
        menu.addAction(tr("(geen poorten gevonden)"))->setEnabled(false);
    for (const midigen::AlsaPort& source : sources) {
        QAction* action = menu.addAction(source.name);
        action->setCheckable(true);
        // Compared by client and port number, as two ports may carry the same name.
        action->setChecked(connected && connected->client == source.client
                           && connected->port == source.port);
        action->setActionGroup(&group);
        // The port is captured by copy, since the list it comes from ends with this call.
        connect(action, &QAction::triggered, this, [this, source] {
            const utils::Status connecting = m_keyboard.connectSource(source);
            m_note.show(connecting ? QString() : tr("MIDI-invoer: %1").arg(utils::reasonText(connecting.reason())));
        });
    }
}

} // namespace tonvista::app
