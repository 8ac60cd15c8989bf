// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "performance/progressionperformance.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/renderer/streamevent.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace tonvista::performance {

namespace {

inline constexpr std::uint8_t kNoteOnCommand = 0x90;
inline constexpr std::uint8_t kControlCommand = 0xB0;
inline constexpr std::uint32_t kPedalDown = 127;

// Clamped before the cast: 300 becomes kHardestTouch, where a bare cast would wrap it to 44.
std::uint8_t velocity(int value) { return static_cast<std::uint8_t>(std::clamp(value, kSoftestTouch, kHardestTouch)); }

midigen::StreamEvent withVelocity(midigen::StreamEvent event, std::uint8_t value)
{
    // The velocity is the third byte of the word; the status, the note and the flags in the top
    // byte stay. With value 100 (0x64), 0x00403C90 becomes 0x00643C90.
    event.word = (event.word & ~0x00FF0000U) | (std::uint32_t{value} << 16);
    return event;
}

midigen::StreamEvent pedal(std::uint8_t channel, std::uint32_t value)
{
    // The low four bits of a control change hold the channel: channel 2 gives 0xB2. The delta
    // stays 0 until the last loop of performProgression sets it.
    const std::uint32_t status = kControlCommand | (channel & 0x0FU);
    return {0, 0, status | (std::uint32_t{midigen::kSustainPedal} << 8) | (value << 16)};
}

// The chord sounding at `tick`: the last that starts at or before it.
std::size_t chordAt(const chords::Progression& progression, std::uint64_t tick)
{
    // Needs chords in ascending order of start. With starts 0, 480 and 960, tick 479 gives chord 0
    // and tick 480 gives chord 1; a tick before the first start gives 0 too.
    std::size_t index = 0;
    while (index + 1 < progression.chords.size()
           && static_cast<std::uint64_t>(progression.chords[index + 1].startTick) <= tick)
        ++index;
    return index;
}

// Keeps one entry a chord, in the same order. The split between the hands is lost here, so
// performProgression looks each struck note up in the left hand again.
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
    // Sustain is off because performProgression writes its own pedal events. It does not call this
    // itself; it renders with the properties it is given.
    sound.reverb = kProgressionReverb;
    sound.sustain = false;
    return sound;
}

midigen::RenderedPiece performProgression(const chords::Progression& progression,
                                          const std::vector<chords::HandVoicing>& hands,
                                          const PerformanceOptions& options,
                                          const midigen::MidiGenProperties& properties)
{
    // Chords and hands are read with the same index below. The assert is gone in builds with
    // NDEBUG, so the caller has to keep the sizes equal.
    assert(hands.size() == progression.chords.size());
    // Whole: a long progression is written whole and played buffer after buffer.
    midigen::RenderedPiece piece = midigen::renderPlayString(
        chords::progressionPlayString(progression, bothHands(hands), options.pattern), properties,
        midigen::StreamLimit::WholePiece);
    if (piece.stream.empty())
        return piece;

    const std::vector<midigen::StreamEvent> events = piece.stream.events();
    // Absolute ticks let the pedal events be merged in by time; the last loop turns them back into
    // deltas.
    const std::vector<midigen::TimedStreamEvent> timed = midigen::timedStreamEvents(events);
    const std::uint8_t channel = properties.channel;
    const std::uint8_t left = velocity(options.touch.left);
    const std::uint8_t right = velocity(options.touch.right);

    // At one tick: the old notes end, the pedal comes up, the new notes are struck, the pedal
    // goes down (one tick or more later, once they sound).
    enum Rank { kOtherEvent, kLiftPedal, kStrikeNote, kPressPedal };
    struct Item {
        std::uint64_t tick;
        Rank rank;
        midigen::StreamEvent event;
    };
    std::vector<Item> played;
    // Room for the rendered events, at most a lift and a press for each chord, and the final lift.
    played.reserve(timed.size() + 2 * progression.chords.size() + 1);
    std::vector<bool> flagged(progression.chords.size(), false);
    for (const midigen::TimedStreamEvent& item : timed) {
        midigen::StreamEvent event = item.event;
        // A note-on with velocity 0 ends a note in MIDI, so it must keep that velocity and rank
        // with the other events, ahead of new strikes.
        const bool noteOn = event.command() == kNoteOnCommand && event.data2() > 0;
        if (noteOn) {
            const std::size_t chord = chordAt(progression, item.tick);
            const chords::Voicing& lefthand = hands[chord].left;
            // A note that both hands hold counts as the left hand's.
            const bool inLeft = std::find(lefthand.begin(), lefthand.end(), event.data1()) != lefthand.end();
            event = withVelocity(event, inLeft ? left : right);
            // The first note struck in each chord carries the callback flag, so a listener hears
            // of every chord that sounds; a rest gives no notification of its own.
            if (!flagged[chord]) {
                event.word |= midigen::kCallbackFlag;
                flagged[chord] = true;
            }
        }
        played.push_back({item.tick, noteOn ? kStrikeNote : kOtherEvent, event});
    }
    for (std::size_t k = 0; k < progression.chords.size(); ++k) {
        const chords::ProgressionChord& chord = progression.chords[k];
        // The press comes half the chord's length after this tick, held between 1 and kPedalDelay:
        // a chord of 1 tick halves to 0 and is raised to 1, which keeps the press behind the
        // strike.
        const auto start = static_cast<std::uint64_t>(chord.startTick);
        // Nothing has pressed the pedal before the first chord, so it needs no lift.
        if (k > 0)
            played.push_back({start, kLiftPedal, pedal(channel, 0)});
        // A rest (a chord without notes) leaves the pedal up; a short chord has it pressed sooner.
        if (!hands[k].left.empty() || !hands[k].right.empty())
            played.push_back({start + static_cast<std::uint64_t>(std::clamp(chord.ticks / 2, 1, kPedalDelay)),
                              kPressPedal, pedal(channel, kPedalDown)});
    }
    // Lifts the pedal at the tick of the last rendered event, so that it is not left down when the
    // piece ends or starts another pass.
    played.push_back({timed.back().tick, kLiftPedal, pedal(channel, 0)});
    // Stable, so events of equal tick and rank, such as the set-up block, keep the renderer's
    // order.
    std::stable_sort(played.begin(), played.end(), [](const Item& a, const Item& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });

    // Rewrites the stream alone; piece.events stays as rendered.
    piece.stream.clear();
    std::uint64_t time = 0;
    for (const Item& item : played) {
        midigen::StreamEvent event = item.event;
        // The sort guarantees that no tick lies before time, so the unsigned difference cannot
        // wrap: ticks 0, 480, 480 give deltas 0, 480, 0.
        event.delta = static_cast<std::uint32_t>(item.tick - time);
        time = item.tick;
        // A full buffer drops the rest, as the renderer does.
        if (!piece.stream.append(event))
            break;
    }
    return piece;
}

} // namespace tonvista::performance
