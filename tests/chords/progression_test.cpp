// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

struct Timed {
    std::string symbol;
    double start;
    double beats;
    // Beats are shares of a bar: equal to well below a tick.
    bool operator==(const Timed& other) const
    {
        return symbol == other.symbol && std::abs(start - other.start) < 1e-9 && std::abs(beats - other.beats) < 1e-9;
    }
};

std::vector<Timed> timesOf(const std::string& text, const Meter& meter = {})
{
    const auto reading = readProgression(text, meter);
    EXPECT_TRUE(reading.ok()) << (reading.ok() ? "" : reading.reason().message);
    std::vector<Timed> times;
    if (reading.ok())
        for (const ProgressionChord& chord : reading.value().chords)
            times.push_back({chord.symbol, chord.start, chord.beats});
    return times;
}

TEST(Progression, PlacesChordsInBarsAndHoldsRepeats)
{
    struct Case {
        const char* text;
        std::vector<Timed> expected;
    };
    const Case cases[] = {
        {"Dm7 G7 Cmaj7", {{"Dm7", 0, 4}, {"G7", 4, 4}, {"Cmaj7", 8, 4}}},
        {"C G | Am", {{"C", 0, 2}, {"G", 2, 2}, {"Am", 4, 4}}},
        {"| C | % | F G Am C |", {{"C", 0, 8}, {"F", 8, 1}, {"G", 9, 1}, {"Am", 10, 1}, {"C", 11, 1}}},
        {"C C G G", {{"C", 0, 8}, {"G", 8, 8}}},
        {"C|G||F\n|Bb/D", {{"C", 0, 4}, {"G", 4, 4}, {"F", 8, 4}, {"Bb/D", 12, 4}}},
        {"C G F | C", {{"C", 0, 4.0 / 3}, {"G", 4.0 / 3, 4.0 / 3}, {"F", 8.0 / 3, 4.0 / 3}, {"C", 4, 4}}},
        // A chart's lines: the bar lines at a line's end and the next one's start close one bar.
        {"| C | G |\n| Am | F |", {{"C", 0, 4}, {"G", 4, 4}, {"Am", 8, 4}, {"F", 12, 4}}},
        // N.C. is a rest: the chord before ends there, and the same chord after it sounds anew.
        {"C | N.C. | G", {{"C", 0, 4}, {"G", 8, 4}}},
        {"C N.C. C", {{"C", 0, 4}, {"C", 8, 4}}},
        {"N.C. | C G", {{"C", 4, 2}, {"G", 6, 2}}},
        {"C | NC % | G", {{"C", 0, 4}, {"G", 8, 4}}},
        {"C NC | G", {{"C", 0, 2}, {"G", 4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(timesOf(c.text), c.expected);
    }
}

TEST(Progression, CountsTheMetersBeatsAtItsTempo)
{
    const auto reading = readProgression("C | G Am", {3, 4, 120});
    ASSERT_TRUE(reading.ok());
    const auto& chords = reading.value().chords;
    ASSERT_EQ(chords.size(), 3u);
    EXPECT_EQ(chords[0].beats, 3);
    // 50 ticks a beat at 120 beats a minute.
    EXPECT_EQ(chords[0].startTick, 0);
    EXPECT_EQ(chords[0].ticks, 150);
    EXPECT_EQ(chords[1].startTick, 150);
    EXPECT_EQ(chords[1].ticks, 75);
    EXPECT_EQ(chords[2].startTick, 225);
    EXPECT_EQ(chords[2].ticks, 75);
}

TEST(Progression, RoundsTicksAtEachStartSoLengthsAddUp)
{
    // A beat at 90 BPM is 66 2/3 ticks.
    const auto reading = readProgression("C G F");
    ASSERT_TRUE(reading.ok());
    const auto& chords = reading.value().chords;
    EXPECT_EQ(chords[1].startTick, 267);
    EXPECT_EQ(chords[2].startTick, 533);
    EXPECT_EQ(chords[2].startTick + chords[2].ticks, 800);
}

// Bars of seven and of three chords in 3/4 at 400 BPM, with holds: the shares add up with
// rounding, and yet no tick is lost or doubled between two chords.
TEST(Progression, EachChordStartsWhereTheOneBeforeEnds)
{
    const char* text = "Gb13#11 Am/G C7b9#5/Bb Gb13#11 F#7(#9) % G7 C7b9#5/Bb Am/G C7b9#5/Bb || C7b9#5/Bb | Am/G F#7(#9)";
    const auto reading = readProgression(text, {3, 4, 400});
    ASSERT_TRUE(reading.ok()) << reading.reason().message;
    int end = 0;
    double beats = 0;
    for (const ProgressionChord& chord : reading.value().chords) {
        EXPECT_EQ(chord.startTick, end) << chord.symbol;
        EXPECT_DOUBLE_EQ(chord.start, beats) << chord.symbol;
        end = chord.startTick + chord.ticks;
        beats = chord.start + chord.beats;
    }
    EXPECT_EQ(end, 3 * 15 * 3);
}

TEST(Progression, PointsAtTheSymbolThatFailed)
{
    struct Case {
        const char* text;
        std::size_t position;
        const char* message;
    };
    const Case cases[] = {
        {"C | Hm7 | G", 4, "Hm7: "},
        {"Dm7 G7 Cmaj7#12", 12, "Cmaj7#12: "},
        {"% C", 0, "%: no chord before it to hold"},
        {"  | |", 0, "no chord symbol in the progression"},
        {"", 0, "no chord symbol in the progression"},
        {"N.C. | NC", 0, "no chord symbol in the progression"},
        {"C | | G", 2, "an empty bar: % holds the chord before, N.C. is a rest"},
        {"| | C", 0, "an empty bar"},
        {"C | G |  \t | Am", 6, "an empty bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto reading = readProgression(c.text);
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(reading.reason().position, c.position);
        EXPECT_EQ(reading.reason().message.rfind(c.message, 0), 0u) << reading.reason().message;
    }
}

TEST(Progression, RefusesChordsTooShortToSound)
{
    const auto reading = readProgression("C D E F G A B C D E F G A B C D E F G A B C D E F G A B C D E F G A B | C", {1, 32, 400});
    ASSERT_FALSE(reading.ok());
    EXPECT_NE(reading.reason().message.find("too short"), std::string::npos);
}

TEST(Progression, HoldsAtMostItsLimitOfChords)
{
    std::string text;
    for (std::size_t i = 0; i < kMaxProgressionChords; ++i)
        text += i % 2 == 0 ? "C " : "G ";
    EXPECT_TRUE(readProgression(text).ok());
    text += "F";
    const auto reading = readProgression(text);
    ASSERT_FALSE(reading.ok());
    EXPECT_EQ(reading.reason().position, text.size() - 1);
    EXPECT_EQ(reading.reason().message, "F: a progression holds at most 1024 chords");
}

TEST(Progression, AcceptsMetersAndTemposInRange)
{
    EXPECT_TRUE(isValidMeter({4, 4, 90}));
    EXPECT_TRUE(isValidMeter({6, 8, 20}));
    EXPECT_TRUE(isValidMeter({32, 32, 400}));
    EXPECT_FALSE(isValidMeter({4, 3, 90}));
    EXPECT_FALSE(isValidMeter({0, 4, 90}));
    EXPECT_FALSE(isValidMeter({33, 4, 90}));
    EXPECT_FALSE(isValidMeter({4, 4, 19}));
    EXPECT_FALSE(isValidMeter({4, 4, 401}));
}

} // namespace
} // namespace tonvista::chords
