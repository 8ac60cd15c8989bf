// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "performance/progressionperformance.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/renderer/streamevent.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>

namespace tonvista::performance {

namespace {

inline constexpr std::uint8_t kNoteOnCommand = 0x90;
inline constexpr std::uint8_t kControlCommand = 0xB0;
inline constexpr std::uint32_t kPedalDown = 127;

std::uint8_t velocity(int value) { return static_cast<std::uint8_t>(std::clamp(value, kSoftestTouch, kHardestTouch)); }

midigen::StreamEvent withVelocity(midigen::StreamEvent event, std::uint8_t value)
{
    event.word = (event.word & ~0x00FF0000U) | (std::uint32_t{value} << 16);
    return event;
}

midigen::StreamEvent pedal(std::uint8_t channel, std::uint32_t value)
{
    const std::uint32_t status = kControlCommand | (channel & 0x0FU);
    return {0, 0, status | (std::uint32_t{midigen::kSustainPedal} << 8) | (value << 16)};
}

// The chord sounding at `tick`: the last that starts at or before it.
std::size_t chordAt(const chords::Progression& progression, std::uint64_t tick)
{
    std::size_t index = 0;
    while (index + 1 < progression.chords.size()
           && static_cast<std::uint64_t>(progression.chords[index + 1].startTick) <= tick)
        ++index;
    return index;
}

std::vector<chords::Voicing> bothHands(const std::vector<chords::HandVoicing>& hands)
{
    std::vector<chords::Voicing> notes;
    for (const chords::HandVoicing& voicing : hands)
        notes.push_back(voicing.notes());
    return notes;
}

} // namespace

midigen::MidiGenProperties progressionSound(midigen::MidiGenProperties sound)
{
    sound.reverb = kProgressionReverb;
    sound.sustain = false;
    return sound;
}

midigen::RenderedPiece performProgression(const chords::Progression& progression,
                                          const std::vector<chords::HandVoicing>& hands,
                                          const PerformanceOptions& options,
                                          const midigen::MidiGenProperties& properties)
{
    assert(hands.size() == progression.chords.size());
    midigen::RenderedPiece piece = midigen::renderPlayString(
        chords::progressionPlayString(progression, bothHands(hands), options.pattern), properties);
    if (piece.stream.empty())
        return piece;

    const std::vector<midigen::StreamEvent> events = piece.stream.events();
    const std::vector<midigen::TimedStreamEvent> timed = midigen::timedStreamEvents(events);
    const std::uint8_t channel = properties.channel;
    const std::uint8_t left = velocity(options.touch.left);
    const std::uint8_t right = velocity(options.touch.right);

    std::vector<midigen::TimedStreamEvent> played;
    played.reserve(timed.size() + 2 * progression.chords.size() + 1);
    std::optional<std::uint64_t> pedalDownAt;
    std::size_t next = 0; // the chord whose first note is still to come
    for (const midigen::TimedStreamEvent& item : timed) {
        if (pedalDownAt && *pedalDownAt < item.tick) {
            played.push_back({*pedalDownAt, pedal(channel, kPedalDown)});
            pedalDownAt.reset();
        }
        midigen::StreamEvent event = item.event;
        const bool noteOn = event.command() == kNoteOnCommand && event.data2() > 0;
        if (noteOn) {
            const std::size_t chord = chordAt(progression, item.tick);
            const chords::Voicing& lefthand = hands[chord].left;
            const bool inLeft = std::find(lefthand.begin(), lefthand.end(), event.data1()) != lefthand.end();
            event = withVelocity(event, inLeft ? left : right);
            if (next < progression.chords.size()
                && item.tick >= static_cast<std::uint64_t>(progression.chords[next].startTick)) {
                // The pedal comes up as the chord is struck, and goes down once it sounds.
                if (next > 0) {
                    if (pedalDownAt) // a chord too short for its pedal
                        pedalDownAt.reset();
                    played.push_back({item.tick, pedal(channel, 0)});
                }
                const int ticks = progression.chords[next].ticks;
                if (ticks > 1)
                    pedalDownAt = item.tick + static_cast<std::uint64_t>(std::min(kPedalDelay, ticks / 2));
                event.word |= midigen::kCallbackFlag;
                ++next;
            }
        }
        played.push_back({item.tick, event});
    }
    if (pedalDownAt)
        played.push_back({*pedalDownAt, pedal(channel, kPedalDown)});
    played.push_back({std::max(played.back().tick, timed.back().tick), pedal(channel, 0)});
    std::stable_sort(played.begin(), played.end(),
                     [](const midigen::TimedStreamEvent& a, const midigen::TimedStreamEvent& b) { return a.tick < b.tick; });

    piece.stream.clear();
    std::uint64_t time = 0;
    for (const midigen::TimedStreamEvent& item : played) {
        midigen::StreamEvent event = item.event;
        event.delta = static_cast<std::uint32_t>(item.tick - time);
        time = item.tick;
        // A full buffer drops the rest, as the renderer does.
        if (!piece.stream.append(event))
            break;
    }
    return piece;
}

} // namespace tonvista::performance
