// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "performance/progressionperformance.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/renderer/streamevent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tonvista::performance {
namespace {

struct Played {
    chords::Progression progression;
    std::vector<chords::HandVoicing> hands;
    std::vector<midigen::TimedStreamEvent> events;
};

Played play(chords::Progression progression, const PerformanceOptions& options = {})
{
    Played played;
    played.progression = std::move(progression);
    std::vector<chords::SymbolChord> chords;
    for (const chords::ProgressionChord& chord : played.progression.chords)
        chords.push_back(chord.chord);
    played.hands = chords::voiceHands(chords, chords::VoicingStyle::Close);
    const midigen::RenderedPiece piece =
        performProgression(played.progression, played.hands, options, progressionSound({}));
    const std::vector<midigen::StreamEvent> events = piece.stream.events();
    played.events = midigen::timedStreamEvents(events);
    return played;
}

Played play(const std::string& text, chords::Meter meter, const PerformanceOptions& options = {})
{
    const auto reading = chords::readProgression(text, meter);
    EXPECT_TRUE(reading.ok());
    return play(reading.ok() ? reading.value() : chords::Progression{}, options);
}

bool isPedal(const midigen::StreamEvent& event)
{
    return event.command() == 0xB0 && event.data1() == midigen::kSustainPedal;
}

bool isNoteOn(const midigen::StreamEvent& event) { return event.command() == 0x90 && event.data2() > 0; }
bool isNoteOff(const midigen::StreamEvent& event) { return event.command() == 0x90 && event.data2() == 0; }

// The pedal: up in the set-up block, pressed kPedalDelay ticks after each chord is struck, lifted
// as the next is struck (after the old notes end, before the new ones start) and at the end.
TEST(ProgressionPerformance, ChangesThePedalAtEachChord)
{
    const Played played = play("C G | F7 Bb7", {4, 4, 120});
    std::vector<std::pair<std::uint64_t, int>> pedals;
    for (const midigen::TimedStreamEvent& item : played.events)
        if (isPedal(item.event))
            pedals.emplace_back(item.tick, item.event.data2());
    const std::vector<std::pair<std::uint64_t, int>> expected{
        {0, 0}, {5, 127}, {100, 0}, {105, 127}, {200, 0}, {205, 127}, {300, 0}, {305, 127}, {400, 0}};
    EXPECT_EQ(pedals, expected);
    for (std::size_t i = 1; i < played.events.size(); ++i) {
        const midigen::TimedStreamEvent& item = played.events[i];
        if (!isPedal(item.event) || item.event.data2() != 0 || item.tick == 0)
            continue;
        SCOPED_TRACE(item.tick);
        EXPECT_TRUE(isNoteOff(played.events[i - 1].event));
        if (i + 1 < played.events.size()) {
            EXPECT_TRUE(isNoteOn(played.events[i + 1].event));
        }
    }
}

// The reverb is the main window's; nothing is left ringing from the set-up.
TEST(ProgressionPerformance, SoundsInTheMainWindowsHall)
{
    const Played played = play("C", {4, 4, 90});
    bool reverb = false;
    for (const midigen::TimedStreamEvent& item : played.events)
        if (item.event.command() == 0xB0 && item.event.data1() == midigen::kReverbSend)
            reverb = item.event.data2() == 127;
    EXPECT_TRUE(reverb);
}

// Each hand at its own touch, limited to MIDI's velocities; the bass under the right hand by default.
TEST(ProgressionPerformance, StrikesEachHandAtItsTouch)
{
    struct Case {
        Touch touch;
        int left;
        int right;
    };
    const Case cases[] = {{{}, 84, 96}, {{30, 110}, 30, 110}, {{0, 200}, 1, 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const Played played = play("Dm7 G7 | Cmaj7", {4, 4, 90}, {chords::PlayPattern::Arpeggio, c.touch});
        int ons = 0;
        for (const midigen::TimedStreamEvent& item : played.events) {
            if (!isNoteOn(item.event))
                continue;
            ++ons;
            std::size_t chord = 0;
            while (chord + 1 < played.progression.chords.size()
                   && static_cast<std::uint64_t>(played.progression.chords[chord + 1].startTick) <= item.tick)
                ++chord;
            const chords::Voicing& left = played.hands[chord].left;
            const bool inLeft = std::find(left.begin(), left.end(), item.event.data1()) != left.end();
            EXPECT_EQ(item.event.data2(), inLeft ? c.left : c.right) << "note " << int{item.event.data1()};
        }
        EXPECT_EQ(ons, 12);
    }
    EXPECT_LT(Touch{}.left, Touch{}.right);
}

// Played, the tone generator reports the start of the pass and the start of each chord: the
// set-up's first event and each chord's first note carry the flag, nothing else.
TEST(ProgressionPerformance, FlagsTheStartOfEachChord)
{
    const Played played = play("C | G/B | Am F", {4, 4, 120});
    std::vector<std::uint64_t> flagged;
    for (const midigen::TimedStreamEvent& item : played.events)
        if (item.event.hasCallback())
            flagged.push_back(item.tick);
    EXPECT_EQ(flagged, (std::vector<std::uint64_t>{0, 0, 200, 400, 500}));
}

// A chord without notes is a rest: the pedal comes up as it starts and stays up, no note sounds,
// and the chord after it is flagged as the next to sound.
TEST(ProgressionPerformance, RestsWithThePedalUp)
{
    const auto reading = chords::readProgression("C | G | F", {4, 4, 120});
    ASSERT_TRUE(reading.ok());
    std::vector<chords::SymbolChord> chords;
    for (const chords::ProgressionChord& chord : reading.value().chords)
        chords.push_back(chord.chord);
    std::vector<chords::HandVoicing> hands = chords::voiceHands(chords, chords::VoicingStyle::Close);
    hands[1] = {};
    const midigen::RenderedPiece piece =
        performProgression(reading.value(), hands, {chords::PlayPattern::Arpeggio, {}}, progressionSound({}));
    const std::vector<midigen::StreamEvent> stream = piece.stream.events();
    std::vector<std::pair<std::uint64_t, int>> pedals;
    std::vector<std::uint64_t> flagged;
    for (const midigen::TimedStreamEvent& item : midigen::timedStreamEvents(stream)) {
        if (isPedal(item.event))
            pedals.emplace_back(item.tick, item.event.data2());
        if (item.event.hasCallback())
            flagged.push_back(item.tick);
        if (isNoteOn(item.event)) {
            EXPECT_FALSE(item.tick >= 200 && item.tick < 400) << "a note in the rest";
        }
    }
    EXPECT_EQ(pedals, (std::vector<std::pair<std::uint64_t, int>>{{0, 0}, {5, 127}, {200, 0}, {400, 0}, {405, 127}, {600, 0}}));
    EXPECT_EQ(flagged, (std::vector<std::uint64_t>{0, 0, 400}));
}

// A chord too short for the whole delay has its pedal pressed halfway through it.
TEST(ProgressionPerformance, PressesThePedalWithinAShortChord)
{
    // The reader gives each chord a beat at least (15 ticks at 400 beats a minute), so the eight
    // chords are squeezed into one beat here, as eighths of it: each lasts 1 or 2 ticks.
    const auto reading = chords::readProgression("C G C G C G C G", {1, 4, 400});
    ASSERT_TRUE(reading.ok());
    chords::Progression squeezed = reading.value();
    for (std::size_t i = 0; i < squeezed.chords.size(); ++i) {
        chords::ProgressionChord& chord = squeezed.chords[i];
        chord.start = static_cast<double>(i) / 8;
        chord.beats = 1.0 / 8;
        chord.startTick = static_cast<int>(std::lround(static_cast<double>(i) * 15 / 8));
        chord.ticks = static_cast<int>(std::lround(static_cast<double>(i + 1) * 15 / 8)) - chord.startTick;
    }
    const Played played = play(squeezed);
    ASSERT_EQ(played.progression.chords.size(), 8u);
    std::vector<std::pair<std::uint64_t, int>> pedals;
    for (const midigen::TimedStreamEvent& item : played.events)
        if (isPedal(item.event) && item.tick > 0 && item.tick < 4)
            pedals.emplace_back(item.tick, item.event.data2());
    const int ticks = played.progression.chords[0].ticks;
    ASSERT_GE(ticks, 2);
    EXPECT_EQ(pedals.front(), (std::pair<std::uint64_t, int>{static_cast<std::uint64_t>(std::min(kPedalDelay, ticks / 2)), 127}));
}

} // namespace
} // namespace tonvista::performance
