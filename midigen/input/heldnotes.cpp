// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/input/heldnotes.h"

#include "midigen/core/properties/midicontrollers.h"

#include <tuple>

namespace tonvista::midigen {

namespace {

// Works out which keys count as held from a run of input events, kept apart by sender and channel
// so that one keyboard's release or departure cannot end another's notes. apply changes the state
// of one channel, or drops whole senders, and the queries merge all channels into one set through
// held().
constexpr std::uint8_t kPedalDown = 64;   // sustain values from here on hold
constexpr std::uint8_t kPolyMode = 127;   // 124..127 end all notes as 123 does

} // namespace

std::bitset<128> HeldNotes::held() const
{
    // A key held by two senders appears once and stays until both have let go.
    std::bitset<128> notes;
    for (const auto& [source, channels] : m_senders)
        for (const Channel& channel : channels)
            notes |= channel.down | channel.sustained;
    return notes;
}

void HeldNotes::forget(std::uint16_t source)
{
    if ((source & kAnyPort) != kAnyPort) {
        m_senders.erase(source);
        return;
    }
    // The client is in the high byte: 5120 is client 20, port 0, so all sources from 5120 to 5375
    // go.
    const int client = source >> 8;
    std::erase_if(m_senders, [client](const auto& sender) { return sender.first >> 8 == client; });
}

// Returns whether the merged set changed, not whether the event was used: a second sender pressing
// a key already held gives false.
bool HeldNotes::apply(const MidiInputEvent& event)
{
    const std::bitset<128> before = held();
    if (event.kind == MidiInputEvent::Kind::Reset) {
        m_senders.clear();
        return held() != before;
    }
    if (event.kind == MidiInputEvent::Kind::SourceGone) {
        forget(event.source);
        return held() != before;
    }
    // Checked before the lookup, so a bad event neither creates a sender's entry nor indexes past
    // the channels or the 128 bits.
    if (event.channel >= std::tuple_size_v<Channels> || event.number > 127)
        return false;
    Channel& channel = m_senders[event.source][event.channel];
    const std::size_t number = event.number;
    const bool noteOff = event.kind == MidiInputEvent::Kind::NoteOff
        || (event.kind == MidiInputEvent::Kind::NoteOn && event.value == 0);
    if (noteOff) {
        // The key moves to sustained before its down bit is cleared; without the pedal it ends at
        // once.
        if (channel.down.test(number) && channel.pedal)
            channel.sustained.set(number);
        channel.down.reset(number);
    } else if (event.kind == MidiInputEvent::Kind::NoteOn) {
        channel.down.set(number);
    } else if (event.number == kSustainPedal) {
        channel.pedal = event.value >= kPedalDown;
        // Pedal up (63 or less) ends just the released notes; keys still down remain held.
        if (!channel.pedal)
            channel.sustained.reset();
    } else if (event.number == kAllSoundOff) {
        // Ends even sustained notes, but leaves the pedal state, so later releases are still
        // sustained.
        channel.down.reset();
        channel.sustained.reset();
    } else if (event.number == kResetAllControllers) {
        // The pedal is a controller too: it comes up.
        channel.pedal = false;
        channel.sustained.reset();
    } else if (event.number >= kAllNotesOff && event.number <= kPolyMode) {
        // Like a note off for every key: the pedal still holds them.
        if (channel.pedal)
            channel.sustained |= channel.down;
        channel.down.reset();
    }
    return held() != before;
}

std::vector<int> HeldNotes::notes() const
{
    const std::bitset<128> notes = held();
    std::vector<int> list;
    // Walks upward, so the list is in ascending key order without duplicates.
    for (std::size_t note = 0; note < notes.size(); ++note)
        if (notes.test(note))
            list.push_back(static_cast<int>(note));
    return list;
}

bool HeldNotes::empty() const { return held().none(); }

// Gives the state after the last event; a key pressed and released within the span does not
// appear.
std::vector<int> heldNotesAfter(std::span<const MidiInputEvent> events)
{
    HeldNotes held;
    for (const MidiInputEvent& event : events)
        (void)held.apply(event);
    return held.notes();
}

} // namespace tonvista::midigen
