// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/streamrenderer.h"

#include "midigen/core/properties/tmgchannel.h"
#include "midigen/core/properties/tmginstrument.h"

#include <algorithm>

namespace tonvista::midigen {

namespace {

constexpr std::uint32_t kHighestProgram = 127;
constexpr std::uint32_t kHighestKey = 127;
constexpr std::uint32_t kLowestPercussionKey = 35;
constexpr std::uint32_t kHighestPercussionKey = 81;
constexpr std::uint16_t kFullVelocity = 127;
constexpr std::int64_t kBendCentre = 8192;
constexpr std::uint32_t kLongestDelta = 0xFFFFFFFF;

constexpr std::uint16_t dataBytes(std::uint32_t first, std::int64_t second)
{
    return static_cast<std::uint16_t>((first & 0xFF) | ((static_cast<std::uint64_t>(second) & 0xFF) << 8));
}

// A property of 0..100 scaled to 0..127, truncating.
constexpr std::int64_t scaled(std::int32_t percent) { return std::int64_t{percent} * 127 / 100; }

void addController(StreamBuffer& buffer, std::uint8_t channel, std::uint8_t kind,
                   std::uint8_t controller, std::int64_t data, bool callback = false)
{
    AddShortEvent(buffer, 0, channel, kind, dataBytes(controller, data), callback);
}

void addSetUpBlock(StreamBuffer& buffer, const MidiGenProperties& p, std::uint8_t request)
{
    constexpr std::uint8_t drums = kPercussionChannel;
    const std::int64_t pan = 64 + std::int64_t{p.pan} * 63 / 100;
    const std::int64_t volume = scaled(p.volume);
    // The first event carries the callback flag: its position notification
    // tells the playback that the stream has started.
    addController(buffer, request, kResetControllersKind, kResetAllControllers, 0, true);
    addController(buffer, drums, kResetControllersKind, kResetAllControllers, 0);
    // Registered parameter 0, the pitch-bend range, then the null parameter.
    addController(buffer, request, kRpnLowKind, kRpnLsb, 0);
    addController(buffer, request, kRpnHighKind, kRpnMsb, 0);
    addController(buffer, request, kDataEntryKind, kDataEntry, kPitchBendRangeSemitones);
    addController(buffer, request, kRpnLowKind, kRpnLsb, 127);
    addController(buffer, request, kRpnHighKind, kRpnMsb, 127);
    addController(buffer, request, kPanKind, kPan, pan);
    addController(buffer, drums, kPanKind, kPan, pan);
    addController(buffer, request, kModulationKind, kModulationWheel, scaled(p.modulation));
    addController(buffer, request, kVolumeKind, kChannelVolume, volume);
    addController(buffer, drums, kVolumeKind, kChannelVolume, volume);
    addController(buffer, request, kSustainKind, kSustainPedal, p.sustain ? 127 : 0);
    addController(buffer, request, kReverbKind, kReverbSend, scaled(p.reverb));
    addController(buffer, request, kChorusKind, kChorusSend, scaled(p.chorus));
}

struct Note {
    std::uint8_t channel;
    std::uint32_t key;
};

// A percussion sound in a melodic request plays its General MIDI drum key
// on channel 9; any other note plays its own key on its own channel.
Note encodeNote(const NoteEvent& event, std::uint8_t request)
{
    if (event.channel == kPercussionChannel && request != kPercussionChannel) {
        const std::uint32_t key = static_cast<std::uint32_t>(event.value) - kPercussionKeyOffset;
        return {kPercussionChannel, std::clamp(key, kLowestPercussionKey, kHighestPercussionKey)};
    }
    return {event.channel, std::min(static_cast<std::uint32_t>(event.value), kHighestKey)};
}

// The stream's delta has 32 bits. A longer gap (in a parsed piece only
// instrument items on the percussion channel, which advance the time without
// making events, can open one) is cut to the longest delta rather than
// wrapping round to a short one; an event before the one before it plays at
// once.
std::uint32_t streamDelta(std::int64_t time, std::int64_t previous)
{
    if (time <= previous)
        return 0;
    const auto gap = static_cast<std::uint64_t>(time) - static_cast<std::uint64_t>(previous);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(gap, kLongestDelta));
}

// Program changes, note ons and note offs make stream events; other records nothing.
bool rendersEvent(std::uint8_t kind)
{
    return kind == kProgramChangeKind || kind == kNoteOnKind || kind == kNoteOffKind;
}

} // namespace

void AddShortEvent(StreamBuffer& buffer, std::uint32_t delta, std::uint8_t channel,
                   std::uint8_t kind, std::uint16_t value, bool callback)
{
    const std::uint32_t status = kindStatus(kind) | (channel & 0x0Fu);
    const std::uint32_t word = status | (std::uint32_t{value} << 8) | (callback ? kCallbackFlag : 0);
    // A full buffer drops the event; the rest of the piece is lost with it.
    static_cast<void>(buffer.append(StreamEvent{delta, 0, word}));
}

void AddPitchBend(StreamBuffer& buffer, const MidiGenProperties& p, std::uint32_t delta,
                  std::uint8_t channel)
{
    if (delta == 0 || p.pbDuration == 0 || p.pbDelay == 100 || p.pitchBend == 0)
        return;
    const std::int64_t delay = std::int64_t{delta} * p.pbDelay / 100;
    const std::int64_t steps = (std::int64_t{delta} - delay) * p.pbDuration / 100;
    if (steps <= 0 || steps > kMaxBendSteps)
        return;
    // PitchBend's share of the bend range (12 semitones either way is 8191),
    // spread over one step per tick.
    const std::int64_t step = std::int64_t{p.pitchBend} * 8191 / 120 / steps;
    std::int64_t bend = kBendCentre + step;
    for (std::int64_t i = 0; i < steps && !buffer.full(); ++i) {
        const std::int64_t stepDelta = i == 0 ? delay + 1 : 1;
        AddShortEvent(buffer, static_cast<std::uint32_t>(stepDelta), channel, kPitchBendKind,
                      dataBytes(static_cast<std::uint32_t>(bend & 0x7F), (bend >> 7) & 0x7F), false);
        bend += step;
    }
}

void RenderEvents(StreamBuffer& buffer, const MidiGenProperties& properties, bool allowBend,
                  std::span<const NoteEvent> events)
{
    const std::uint8_t request = properties.channel;
    const bool bending = properties.pitchBend != 0 && allowBend;
    addSetUpBlock(buffer, properties, request);

    std::int64_t previous = 0;
    bool first = true;
    bool bendTried = false;
    for (const NoteEvent& event : events) {
        // A full buffer takes no more events, so the work for the rest of the piece can stop at the
        // first record that would have made one.
        if (buffer.full() && rendersEvent(event.kind)) {
            buffer.noteDropped();
            break;
        }
        const std::uint32_t delta = streamDelta(event.time, previous);
        if (first && event.kind != kProgramChangeKind) {
            const std::uint32_t program = std::min<std::uint32_t>(properties.instrument, kHighestProgram);
            AddShortEvent(buffer, 0, request, kProgramChangeKind, dataBytes(program, 0), false);
        }
        first = false;
        switch (event.kind) {
        case kProgramChangeKind: {
            const std::uint32_t program = std::min(static_cast<std::uint32_t>(event.value) & 0xFF, kHighestProgram);
            AddShortEvent(buffer, delta, event.channel, kProgramChangeKind, dataBytes(program, 0), false);
            break;
        }
        case kNoteOnKind: {
            const Note note = encodeNote(event, request);
            AddShortEvent(buffer, delta, note.channel, kNoteOnKind, dataBytes(note.key, kFullVelocity), false);
            break;
        }
        case kNoteOffKind: {
            // Only the first note off of a piece is bent.
            if (bending && !bendTried) {
                AddPitchBend(buffer, properties, delta, event.channel);
                bendTried = true;
            }
            const Note note = encodeNote(event, request);
            AddShortEvent(buffer, delta, note.channel, kNoteOffKind, dataBytes(note.key, 0), false);
            break;
        }
        default:
            break;
        }
        previous = event.time;
    }
}

} // namespace tonvista::midigen
