// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/input/alsainputport.h"

#include "midigen/stream/alsa/alsaopenerror.h"

#include <alsa/asoundlib.h>

#include <poll.h>

#include <algorithm>
#include <utility>

namespace tonvista::midigen {

namespace {

constexpr unsigned int kHighest = 127;

std::uint8_t byte(unsigned int value) { return static_cast<std::uint8_t>(std::min(value, kHighest)); }

std::optional<MidiInputEvent> noteEvent(MidiInputEvent::Kind kind, const snd_seq_ev_note_t& note)
{
    if (note.channel > 15 || note.note > kHighest)
        return std::nullopt;
    return MidiInputEvent{kind, note.channel, note.note, byte(note.velocity)};
}

QString sequencerError(const char* what, int error)
{
    return QStringLiteral("The ALSA sequencer refused %1 (%2).")
        .arg(QLatin1String(what), QString::fromLocal8Bit(snd_strerror(error)));
}

} // namespace

std::optional<MidiInputEvent> midiInputEventFor(const snd_seq_event_t& event)
{
    switch (event.type) {
    case SND_SEQ_EVENT_NOTEON:
        return noteEvent(MidiInputEvent::Kind::NoteOn, event.data.note);
    case SND_SEQ_EVENT_NOTEOFF:
        return noteEvent(MidiInputEvent::Kind::NoteOff, event.data.note);
    case SND_SEQ_EVENT_CONTROLLER: {
        const snd_seq_ev_ctrl_t& control = event.data.control;
        if (control.channel > 15 || control.param > kHighest)
            return std::nullopt;
        const unsigned int value = control.value < 0 ? 0U : static_cast<unsigned int>(control.value);
        return MidiInputEvent{MidiInputEvent::Kind::Controller, control.channel,
                              static_cast<std::uint8_t>(control.param), byte(value)};
    }
    case SND_SEQ_EVENT_RESET:
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
        return MidiInputEvent{MidiInputEvent::Kind::Reset, 0, 0, 0};
    default:
        return std::nullopt;
    }
}

Result<std::unique_ptr<AlsaInputPort>> AlsaInputPort::open(const QString& name)
{
    int result = 0;
    AlsaSequencer sequencer = openAlsaSequencer(SND_SEQ_OPEN_DUPLEX, &result);
    if (!sequencer)
        return Failure{alsaSequencerError(result, AlsaUse::Input)};
    const QByteArray utf8 = name.toUtf8();
    snd_seq_set_client_name(sequencer.get(), utf8.constData());
    const int port = snd_seq_create_simple_port(sequencer.get(), utf8.constData(),
                                                SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0)
        return Failure{sequencerError("an input port", port)};
    return std::unique_ptr<AlsaInputPort>(new AlsaInputPort(std::move(sequencer), port));
}

AlsaInputPort::AlsaInputPort(AlsaSequencer sequencer, int port) : m_sequencer(std::move(sequencer)), m_port(port) {}

AlsaInputPort::~AlsaInputPort() { snd_seq_delete_simple_port(m_sequencer.get(), m_port); }

int AlsaInputPort::client() const { return snd_seq_client_id(m_sequencer.get()); }

std::vector<int> AlsaInputPort::pollDescriptors() const
{
    const int count = snd_seq_poll_descriptors_count(m_sequencer.get(), POLLIN);
    if (count <= 0)
        return {};
    std::vector<pollfd> descriptors(static_cast<std::size_t>(count));
    const int filled = snd_seq_poll_descriptors(m_sequencer.get(), descriptors.data(),
                                                static_cast<unsigned int>(count), POLLIN);
    std::vector<int> fds;
    for (int i = 0; i < filled; ++i)
        fds.push_back(descriptors[static_cast<std::size_t>(i)].fd);
    return fds;
}

std::vector<MidiInputEvent> AlsaInputPort::readEvents(std::size_t limit)
{
    std::vector<MidiInputEvent> events;
    for (std::size_t read = 0; read < limit; ++read) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(m_sequencer.get(), &event);
        if (result == -ENOSPC) {
            // Events were dropped: what is held is no longer known.
            events.push_back({MidiInputEvent::Kind::Reset, 0, 0, 0});
            continue;
        }
        if (result < 0 || event == nullptr)
            break; // -EAGAIN: nothing more for now
        if (const auto translated = midiInputEventFor(*event))
            events.push_back(*translated);
    }
    return events;
}

bool AlsaInputPort::hasPendingEvents() const
{
    return snd_seq_event_input_pending(m_sequencer.get(), 0) > 0;
}

Status AlsaInputPort::connectFrom(const AlsaPort& source)
{
    const int result = snd_seq_connect_from(m_sequencer.get(), m_port, source.client, source.port);
    if (result < 0 && result != -EBUSY) { // EBUSY: connected already
        return Failure{QStringLiteral("The MIDI port %1 cannot be connected (%2).")
                           .arg(source.name, QString::fromLocal8Bit(snd_strerror(result)))};
    }
    return {};
}

void AlsaInputPort::disconnectFrom(const AlsaPort& source)
{
    (void)snd_seq_disconnect_from(m_sequencer.get(), m_port, source.client, source.port);
}

} // namespace tonvista::midigen
