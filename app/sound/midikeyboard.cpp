// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/midikeyboard.h"

#include "midigen/stream/default/sounddevices.h"
#include "utils/reasontext.h"

#include <QSocketNotifier>
#include <QTimer>

namespace tonvista::app {

MidiKeyboard::MidiKeyboard(QObject* parent) : QObject(parent) {}

MidiKeyboard::~MidiKeyboard()
{
    // The notifiers watch the port's descriptors: they go first.
    qDeleteAll(m_notifiers);
    m_notifiers.clear();
}

bool MidiKeyboard::open(const QString& name)
{
    if (m_port)
        return true;
    utils::Result<std::unique_ptr<midigen::MidiInputPort>> opened =
        midigen::SoundDevices::instance().openMidiInput(name);
    if (!opened) {
        m_availability = utils::Failure{opened.reason()};
        return false;
    }
    m_availability = {};
    m_port = std::move(opened).value();
    for (const int fd : m_port->pollDescriptors()) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &MidiKeyboard::readPort);
        m_notifiers.push_back(notifier);
    }
    return true;
}

std::vector<midigen::AlsaPort> MidiKeyboard::sources() const
{
    if (!m_port)
        return {};
    return midigen::SoundDevices::instance().midiInputSources().valueOr({});
}

utils::Status MidiKeyboard::connectSource(const midigen::AlsaPort& source)
{
    if (!m_port)
        return utils::Failure{m_availability.reason()};
    disconnectSource();
    utils::Status connected = m_port->connectFrom(source);
    if (connected)
        m_source = source;
    return connected;
}

void MidiKeyboard::disconnectSource()
{
    if (!m_source)
        return;
    if (m_port)
        m_port->disconnectFrom(*m_source);
    // Keys held on the keyboard that left would stay lit for good; those of others stay.
    const midigen::MidiInputEvent gone{midigen::MidiInputEvent::Kind::SourceGone, 0, 0, 0,
                                       midigen::sourceOf(m_source->client, m_source->port)};
    m_source.reset();
    deliver(std::span(&gone, 1));
}

void MidiKeyboard::deliver(std::span<const midigen::MidiInputEvent> events)
{
    // Each change on its own, so a key struck and released within one read
    // is still seen.
    for (const midigen::MidiInputEvent& event : events)
        if (m_held.apply(event))
            emit heldNotesChanged(m_held.notes());
}

void MidiKeyboard::readPort()
{
    deliver(m_port->readEvents());
    // An unplugged keyboard is no longer connected; one plugged in again is.
    m_source = m_port->connectedSource();
    // Events already taken from the kernel no longer wake the notifier.
    if (m_port->hasPendingEvents())
        QTimer::singleShot(0, this, &MidiKeyboard::readPort);
}

} // namespace tonvista::app
