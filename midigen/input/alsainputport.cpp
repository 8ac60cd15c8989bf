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

// Turns ALSA sequencer events into sender-tagged input events for the held notes, and restores one
// chosen subscription after its source has left. Opening creates the port and also subscribes it
// to the system's announcements, on which both the exit events and the reconnecting rest.
// readEvents drives the rest: an announcement goes first to followSource, which updates the
// connection state, then an event is translated by midiInputEventFor, and heard decides whether
// the result is passed on. connectFrom, disconnectFrom and followSource share m_source and
// m_sourceConnected without a lock.
constexpr unsigned int kHighest = 127;

// Caps at 127, so 200 becomes 127. The parameter is unsigned, so a negative value has to be dealt
// with before the call.
std::uint8_t byte(unsigned int value) { return static_cast<std::uint8_t>(std::min(value, kHighest)); }

// The qualified call is needed because this overload hides the two-argument one of the enclosing
// namespace.
std::uint16_t sourceOf(const snd_seq_addr_t& address) { return midigen::sourceOf(address.client, address.port); }

std::optional<MidiInputEvent> noteEvent(MidiInputEvent::Kind kind, const snd_seq_event_t& event)
{
    const snd_seq_ev_note_t& note = event.data.note;
    // An out-of-range channel or note is refused, as capping it would name a different key; the
    // velocity is merely capped. A note on with velocity 0 stays a NoteOn here, and
    // HeldNotes::apply counts it as a release.
    if (note.channel > 15 || note.note > kHighest)
        return std::nullopt;
    return MidiInputEvent{kind, note.channel, note.note, byte(note.velocity), sourceOf(event.source)};
}

MidiInputEvent sourceGone(std::uint16_t source) { return {MidiInputEvent::Kind::SourceGone, 0, 0, 0, source}; }

// Another client can send an event of an announcement type too; this test keeps such an event from
// ending a sender's notes or changing the followed connection.
bool fromSystem(const snd_seq_event_t& event) { return event.source.client == SND_SEQ_CLIENT_SYSTEM; }

} // namespace

// Notes and controllers are tagged with the event's own source. An announcement's source is the
// system client, so the address that left is read from the event's data instead.
std::optional<MidiInputEvent> midiInputEventFor(const snd_seq_event_t& event)
{
    switch (event.type) {
    case SND_SEQ_EVENT_NOTEON:
        return noteEvent(MidiInputEvent::Kind::NoteOn, event);
    case SND_SEQ_EVENT_NOTEOFF:
        return noteEvent(MidiInputEvent::Kind::NoteOff, event);
    case SND_SEQ_EVENT_CONTROLLER: {
        const snd_seq_ev_ctrl_t& control = event.data.control;
        if (control.channel > 15 || control.param > kHighest)
            return std::nullopt;
        // The value is signed: -5 becomes 0 here, whereas a plain cast would give a huge number
        // that byte() then caps to 127.
        const unsigned int value = control.value < 0 ? 0U : static_cast<unsigned int>(control.value);
        return MidiInputEvent{MidiInputEvent::Kind::Controller, control.channel,
                              static_cast<std::uint8_t>(control.param), byte(value), sourceOf(event.source)};
    }
    case SND_SEQ_EVENT_RESET:
        // No source is given, because a reset clears the notes of every sender.
        return MidiInputEvent{MidiInputEvent::Kind::Reset, 0, 0, 0};
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
        return fromSystem(event) ? std::optional(sourceGone(sourceOf(event.data.connect.sender))) : std::nullopt;
    case SND_SEQ_EVENT_PORT_EXIT:
        return fromSystem(event) ? std::optional(sourceGone(sourceOf(event.data.addr))) : std::nullopt;
    case SND_SEQ_EVENT_CLIENT_EXIT:
        // A client's exit concerns all its ports, so kAnyPort stands in for the port number.
        return fromSystem(event) ? std::optional(sourceGone(midigen::sourceOf(event.data.addr.client, kAnyPort)))
                                 : std::nullopt;
    default:
        return std::nullopt;
    }
}

utils::Result<std::unique_ptr<AlsaInputPort>> AlsaInputPort::open(const QString& name)
{
    int result = 0;
    AlsaSequencer sequencer = openAlsaSequencer(SND_SEQ_OPEN_DUPLEX, &result);
    if (!sequencer)
        return utils::Failure{alsaSequencerError(result, AlsaUse::Input)};
    const QByteArray utf8 = name.toUtf8();
    snd_seq_set_client_name(sequencer.get(), utf8.constData());
    // WRITE lets other clients send to the port, and SUBS_WRITE lets them subscribe it to their
    // own ports.
    const int port = snd_seq_create_simple_port(sequencer.get(), utf8.constData(),
                                                SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0)
        return utils::Failure{alsaReason(utils::ReasonCode::AlsaRefusedInputPort, port)};
    // The system's announcements say when a keyboard leaves and when it comes back.
    snd_seq_connect_from(sequencer.get(), port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AlsaInputPort>(new AlsaInputPort(std::move(sequencer), port));
}

AlsaInputPort::AlsaInputPort(AlsaSequencer sequencer, int port) : m_sequencer(std::move(sequencer)), m_port(port) {}

// The body runs before the members are destroyed, so the sequencer handle is still there for
// deleting the port.
AlsaInputPort::~AlsaInputPort() { snd_seq_delete_simple_port(m_sequencer.get(), m_port); }

int AlsaInputPort::client() const { return snd_seq_client_id(m_sequencer.get()); }

std::vector<int> AlsaInputPort::pollDescriptors() const
{
    const int count = snd_seq_poll_descriptors_count(m_sequencer.get(), POLLIN);
    // Also keeps a negative error code from turning into a huge vector size below.
    if (count <= 0)
        return {};
    std::vector<pollfd> descriptors(static_cast<std::size_t>(count));
    const int filled = snd_seq_poll_descriptors(m_sequencer.get(), descriptors.data(),
                                                static_cast<unsigned int>(count), POLLIN);
    std::vector<int> fds;
    // Uses just the entries ALSA filled in; a negative result runs the loop zero times.
    for (int i = 0; i < filled; ++i)
        fds.push_back(descriptors[static_cast<std::size_t>(i)].fd);
    return fds;
}

std::vector<MidiInputEvent> AlsaInputPort::readEvents(std::size_t limit)
{
    std::vector<MidiInputEvent> events;
    const int ownClient = client();
    // The limit counts reads, not results: ignored events and overruns use it up too. A short or
    // empty list therefore does not prove that the input is drained; hasPendingEvents tells
    // whether some are left.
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
        // The announcements tell of every subscription; only those to this port matter here.
        if (event->type == SND_SEQ_EVENT_PORT_UNSUBSCRIBED
            && (event->data.connect.dest.client != ownClient || event->data.connect.dest.port != m_port))
            continue;
        // Runs before the translation, so the connection state also follows announcements that
        // yield no input event, such as a port's start.
        if (fromSystem(*event))
            followSource(*event);
        if (const auto translated = midiInputEventFor(*event); translated && heard(*translated, *event))
            events.push_back(*translated);
    }
    return events;
}

// Keeps the senders heard from; the exits of others (every program that lists the ports leaves
// again) tell the held notes nothing.
bool AlsaInputPort::heard(const MidiInputEvent& translated, const snd_seq_event_t& event)
{
    if (translated.kind != MidiInputEvent::Kind::SourceGone) {
        if (translated.kind != MidiInputEvent::Kind::Reset)
            m_heard.insert(translated.source);
        return true;
    }
    // The subscription that ended was to this port, as readEvents has filtered out the others. The
    // sender stays in m_heard, so its later exit is reported as well.
    if (event.type == SND_SEQ_EVENT_PORT_UNSUBSCRIBED)
        return true;
    const bool wholeClient = (translated.source & kAnyPort) == kAnyPort;
    const auto matches = [&](std::uint16_t source) {
        return wholeClient ? source >> 8 == translated.source >> 8 : source == translated.source;
    };
    // Forgetting the sender here keeps one departure from being reported twice: if its only heard
    // port exits and then its client does, the second search erases nothing and returns false.
    return std::erase_if(m_heard, matches) > 0;
}

// Notices that the connected source left, and connects it again when a port of its name returns.
void AlsaInputPort::followSource(const snd_seq_event_t& event)
{
    // disconnectFrom has cleared m_source by the time its own unsubscription is announced, so that
    // announcement ends here.
    if (!m_source)
        return;
    const bool gone = (event.type == SND_SEQ_EVENT_CLIENT_EXIT && event.data.addr.client == m_source->client)
                      || (event.type == SND_SEQ_EVENT_PORT_EXIT && event.data.addr.client == m_source->client
                          && event.data.addr.port == m_source->port)
                      || (event.type == SND_SEQ_EVENT_PORT_UNSUBSCRIBED
                          && event.data.connect.sender.client == m_source->client
                          && event.data.connect.sender.port == m_source->port);
    // m_source is kept although it is gone, since its name is what a returning port is compared
    // with.
    if (gone) {
        m_sourceConnected = false;
        return;
    }
    // While the source is connected, a second port of the same name is left alone.
    if (event.type != SND_SEQ_EVENT_PORT_START || m_sourceConnected)
        return;
    // The name is looked up because the announcement carries just an address, and a replugged
    // device may come back under another client number.
    const AlsaPort returned{event.data.addr.client, event.data.addr.port, portName(event.data.addr.client, event.data.addr.port)};
    if (returned.name != m_source->name)
        return;
    const int result = snd_seq_connect_from(m_sequencer.get(), m_port, returned.client, returned.port);
    if (result >= 0 || result == -EBUSY) {
        // Stores the new address, so that the next exit is matched against it and not the old one.
        m_source = returned;
        m_sourceConnected = true;
    }
}

// "client name:port name" of a port, as the listings name it; empty when it is not there.
QString AlsaInputPort::portName(int clientId, int portId) const
{
    snd_seq_client_info_t* clientInfo = nullptr;
    snd_seq_port_info_t* portInfo = nullptr;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    if (snd_seq_get_any_client_info(m_sequencer.get(), clientId, clientInfo) < 0
        || snd_seq_get_any_port_info(m_sequencer.get(), clientId, portId, portInfo) < 0)
        return {};
    return QStringLiteral("%1:%2").arg(QString::fromUtf8(snd_seq_client_info_get_name(clientInfo)),
                                       QString::fromUtf8(snd_seq_port_info_get_name(portInfo)));
}

std::optional<AlsaPort> AlsaInputPort::connectedSource() const
{
    return m_sourceConnected ? m_source : std::nullopt;
}

// The 0 asks for events already in the library's input buffer, without fetching from the kernel.
// Those no longer make the descriptors readable, so a caller that just polls could leave them
// lying after readEvents stopped at its limit.
bool AlsaInputPort::hasPendingEvents() const
{
    return snd_seq_event_input_pending(m_sequencer.get(), 0) > 0;
}

utils::Status AlsaInputPort::connectFrom(const AlsaPort& source)
{
    const int result = snd_seq_connect_from(m_sequencer.get(), m_port, source.client, source.port);
    if (result < 0 && result != -EBUSY) { // EBUSY: connected already
        return utils::Failure{
            alsaReason(utils::ReasonCode::MidiPortNotConnected, result, {source.name.toStdString()})};
    }
    // Replaces the source followed before but does not end that one's subscription.
    m_source = source;
    m_sourceConnected = true;
    return {};
}

void AlsaInputPort::disconnectFrom(const AlsaPort& source)
{
    (void)snd_seq_disconnect_from(m_sequencer.get(), m_port, source.client, source.port);
    // Compares addresses, so disconnecting some other port leaves the followed source as it is.
    if (m_source && m_source->client == source.client && m_source->port == source.port) {
        m_source.reset();
        m_sourceConnected = false;
    }
}

} // namespace tonvista::midigen
