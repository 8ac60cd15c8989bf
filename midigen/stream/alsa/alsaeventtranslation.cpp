// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaeventtranslation.h"

#include "midigen/core/properties/midicontrollers.h"

#include <alsa/asoundlib.h>

namespace tonvista::midigen {

namespace {

// Builds and addresses ALSA sequencer events from stream events, and recognises announcements of
// vanished ports. alsaEventFor() fills in the message and has setAlsaTick() stamp it; the caller
// then adds the addresses with setAlsaRoute(). setAlsaDirect() overwrites the queue that
// setAlsaTick() stored, so it must come after it. The functions share no state.
constexpr int kPitchBendCentre = 8192;

// Keeps the low eight bits, so a larger value wraps without an error: 256 becomes 0.
unsigned char byte(int value)
{
    return static_cast<unsigned char>(value);
}

void setNote(snd_seq_event_t& event, snd_seq_event_type_t type, int channel, int key, int velocity)
{
    event.type = type;
    event.data.note.channel = byte(channel);
    event.data.note.note = byte(key);
    event.data.note.velocity = byte(velocity);
}

void setControl(snd_seq_event_t& event, snd_seq_event_type_t type, int channel, int parameter, int value)
{
    event.type = type;
    event.data.control.channel = byte(channel);
    event.data.control.param = static_cast<unsigned int>(parameter);
    event.data.control.value = value;
}

} // namespace

std::optional<snd_seq_event_t> alsaEventFor(const StreamEvent& event, int queue, unsigned int tick)
{
    if (!event.isPlayable())
        return std::nullopt;
    // Zeroed first, so the address fields the caller has yet to set hold no stray values.
    snd_seq_event_t alsa{};
    const int channel = event.channel();
    const int data1 = event.data1() & 0x7F;
    const int data2 = event.data2() & 0x7F;
    switch (event.command()) {
    case kNoteOffStatus: setNote(alsa, SND_SEQ_EVENT_NOTEOFF, channel, data1, data2); break;
    case kNoteOnStatus: setNote(alsa, SND_SEQ_EVENT_NOTEON, channel, data1, data2); break;
    case kKeyPressureStatus: setNote(alsa, SND_SEQ_EVENT_KEYPRESS, channel, data1, data2); break;
    case kControlChangeStatus: setControl(alsa, SND_SEQ_EVENT_CONTROLLER, channel, data1, data2); break;
    // These two messages carry a single data byte, which goes into the value; the parameter stays
    // 0.
    case kProgramChangeStatus: setControl(alsa, SND_SEQ_EVENT_PGMCHANGE, channel, 0, data1); break;
    case kChannelPressureStatus: setControl(alsa, SND_SEQ_EVENT_CHANPRESS, channel, 0, data1); break;
    case kPitchBendStatus:
        // The first data byte holds the low seven bits: 0 and 64 give 64 << 7 = 8192, hence 0
        // after centring. The range is -8192 to 8191.
        setControl(alsa, SND_SEQ_EVENT_PITCHBEND, channel, 0, (data1 | data2 << 7) - kPitchBendCentre);
        break;
    default: return std::nullopt;
    }
    setAlsaTick(alsa, queue, tick);
    return alsa;
}

void setAlsaRoute(snd_seq_event_t& event, int sourcePort, int destinationClient, int destinationPort)
{
    event.source.port = byte(sourcePort);
    event.dest.client = byte(destinationClient);
    event.dest.port = byte(destinationPort);
}

void setAlsaTick(snd_seq_event_t& event, int queue, unsigned int tick)
{
    // Fixed length, tick time stamp, absolute time: all flag bits clear.
    event.flags = 0;
    event.queue = byte(queue);
    event.time.tick = tick;
}

void setAlsaDirect(snd_seq_event_t& event)
{
    event.queue = SND_SEQ_QUEUE_DIRECT;
}

bool announcesPortGone(const snd_seq_event_t& event, int client, int port)
{
    // Other clients can send events of the same types, so the sender is checked before the type.
    if (event.source.client != SND_SEQ_CLIENT_SYSTEM || event.source.port != SND_SEQ_PORT_SYSTEM_ANNOUNCE)
        return false;
    // A client's exit takes all its ports along, so the port is not compared.
    if (event.type == SND_SEQ_EVENT_CLIENT_EXIT)
        return event.data.addr.client == client;
    if (event.type == SND_SEQ_EVENT_PORT_EXIT)
        return event.data.addr.client == client && event.data.addr.port == port;
    return false;
}

} // namespace tonvista::midigen
