// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

// Checks how a line of chord symbols becomes chords with a start and a length, in beats and in
// ticks, and how bad input is refused. A reading holds either a progression or an error with a
// position and a message, so each test looks at ok() before it uses one or the other. Layout cases
// compare beats through this struct, whose tolerance lets thirds of a bar match; tick cases
// compare whole numbers. The last tests cover the limits on chord length, chord count, meter and
// tempo.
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
        {"C G F | C", {{"C", 0, 2}, {"G", 2, 1}, {"F", 3, 1}, {"C", 4, 4}}},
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
    // 50 ticks a beat at 120 beats a minute; two chords in 3/4 take 2 + 1 beats.
    EXPECT_EQ(chords[0].startTick, 0);
    EXPECT_EQ(chords[0].ticks, 150);
    EXPECT_EQ(chords[1].startTick, 150);
    EXPECT_EQ(chords[1].ticks, 100);
    EXPECT_EQ(chords[2].startTick, 250);
    EXPECT_EQ(chords[2].ticks, 50);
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

// Bars of ten, one and two chords in 11/8 at 90 BPM (66 2/3 ticks a beat), with holds: the
// shares add up with rounding, and yet no tick is lost or doubled between two chords.
TEST(Progression, EachChordStartsWhereTheOneBeforeEnds)
{
    const char* text = "Gb13#11 Am/G C7b9#5/Bb Gb13#11 F#7(#9) % G7 C7b9#5/Bb Am/G C7b9#5/Bb || C7b9#5/Bb | Am/G F#7(#9)";
    const auto reading = readProgression(text, {11, 8, 90});
    ASSERT_TRUE(reading.ok()) << reading.reason().message;
    int end = 0;
    double beats = 0;
    for (const ProgressionChord& chord : reading.value().chords) {
        EXPECT_EQ(chord.startTick, end) << chord.symbol;
        EXPECT_DOUBLE_EQ(chord.start, beats) << chord.symbol;
        end = chord.startTick + chord.ticks;
        beats = chord.start + chord.beats;
    }
    EXPECT_EQ(end, 3 * 11 * 6000 / 90);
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

// Each chord lasts a whole beat or more, so none is too short to sound: a bar of more chords
// than beats is refused instead, at the first chord that does not fit.
TEST(Progression, RefusesChordsTooShortToSound)
{
    const auto reading = readProgression("C D E F G A B C D E F G A B C D E F G A B C D E F G A B C D E F G A B | C", {1, 32, 400});
    ASSERT_FALSE(reading.ok());
    EXPECT_EQ(reading.reason().problem, ProgressionProblem::BarTooFull);
    EXPECT_EQ(reading.reason().position, 2u);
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

// Lead-sheet syntax: repeats played out, counts, labels, rests and beat slashes. Each case gives
// the chords as played (symbol, start, beats) and the sections (label, played bar, start), or the
// error's problem and position.
TEST(Progression, ReadsLeadSheetSyntax)
{
    struct Section {
        std::string label;
        std::size_t bar;
        double start;
        bool operator==(const Section&) const = default;
    };
    struct Case {
        const char* text;
        Meter meter;
        std::vector<Timed> chords;
        std::vector<Section> sections;
        ProgressionProblem problem = ProgressionProblem::NoChord;
        std::size_t position = 0;
    };
    const Meter m44{};
    const Meter m34{3, 4, 90};
    const Meter m68{6, 8, 90};
    const Case cases[] = {
        // Beat slashes: each symbol or slash is a beat; fewer marks than beats split the bar in whole beats.
        {"| C / G / |", m44, {{"C", 0, 2}, {"G", 2, 2}}, {}},
        {"| C / / G |", m44, {{"C", 0, 3}, {"G", 3, 1}}, {}},
        {"| C G Am |", m44, {{"C", 0, 2}, {"G", 2, 1}, {"Am", 3, 1}}, {}},
        {"| C G |", m34, {{"C", 0, 2}, {"G", 2, 1}}, {}},
        {"| C G Am F |", m68, {{"C", 0, 2}, {"G", 2, 2}, {"Am", 4, 1}, {"F", 5, 1}}, {}},
        {"| C / G / / |", m44, {}, {}, ProgressionProblem::BarTooFull, 10},
        {"| C D E F G |", m44, {}, {}, ProgressionProblem::BarTooFull, 10},
        // Without bar lines, slashes count the beats and fill the bars in turn; the last chord holds to its bar's end.
        {"Dm7 / G7 / C / / / F /", m44, {{"Dm7", 0, 2}, {"G7", 2, 2}, {"C", 4, 4}, {"F", 8, 4}}, {}},
        // N.C. as a beat or a bar; / after it holds the rest.
        {"| C / N.C. / | G |", m44, {{"C", 0, 2}, {"G", 4, 4}}, {}},
        {"| N.C. / C / |", m44, {{"C", 2, 2}}, {}},
        // Repeats, played out in order; xN after a bar or a repeat.
        {"|: C | G :| F", m44, {{"C", 0, 4}, {"G", 4, 4}, {"C", 8, 4}, {"G", 12, 4}, {"F", 16, 4}}, {}},
        {"|: C G :| x3 | F", m44, {{"C", 0, 2}, {"G", 2, 2}, {"C", 4, 2}, {"G", 6, 2}, {"C", 8, 2}, {"G", 10, 2}, {"F", 12, 4}}, {}},
        {"| C G | x2 | F |", m44, {{"C", 0, 2}, {"G", 2, 2}, {"C", 4, 2}, {"G", 6, 2}, {"F", 8, 4}}, {}},
        {"| C G x2 | F |", m44, {{"C", 0, 2}, {"G", 2, 2}, {"C", 4, 2}, {"G", 6, 2}, {"F", 8, 4}}, {}},
        {"C x3 G", m44, {{"C", 0, 12}, {"G", 12, 4}}, {}},
        // A :| without |: repeats from the start, or from the repeat before it.
        {"C | G :| F :|", m44, {{"C", 0, 4}, {"G", 4, 4}, {"C", 8, 4}, {"G", 12, 4}, {"F", 16, 8}}, {}},
        {"||: C :||: G :||", m44, {{"C", 0, 8}, {"G", 8, 8}}, {}},
        // Labels stay with the bar they start, each time it plays.
        {"[Intro] | C | [A] |: F | G :| [Chorus]\n| Am |", m44,
         {{"C", 0, 4}, {"F", 4, 4}, {"G", 8, 4}, {"F", 12, 4}, {"G", 16, 4}, {"Am", 20, 4}},
         {{"Intro", 0, 0}, {"A", 1, 4}, {"A", 3, 12}, {"Chorus", 5, 20}}},
        {"| C G [ Bridge ] F |", m44, {{"C", 0, 2}, {"G", 2, 2}, {"F", 4, 4}}, {{"Bridge", 1, 4}}},
        {"[A] N.C. | C", m44, {{"C", 4, 4}}, {{"A", 0, 0}}},
        // Errors at their positions.
        {"|: C |: G :|", m44, {}, {}, ProgressionProblem::NestedRepeat, 5},
        {"C |: G | F", m44, {}, {}, ProgressionProblem::UnclosedRepeat, 2},
        {"C |: :| G", m44, {}, {}, ProgressionProblem::EmptyBar, 2},
        {"x2 C", m44, {}, {}, ProgressionProblem::CountWithoutBar, 0},
        {"| C | x2 x2", m44, {}, {}, ProgressionProblem::CountWithoutBar, 9},
        {"[A] x2 C", m44, {}, {}, ProgressionProblem::CountWithoutBar, 4},
        {"| C | x0", m44, {}, {}, ProgressionProblem::BadRepeatCount, 6},
        {"| C | x100", m44, {}, {}, ProgressionProblem::BadRepeatCount, 6},
        {"[Intro C | G", m44, {}, {}, ProgressionProblem::UnclosedSection, 0},
        {"[Intro\n] C", m44, {}, {}, ProgressionProblem::UnclosedSection, 0},
        {"C [ ] G", m44, {}, {}, ProgressionProblem::EmptySection, 2},
        {"| C | G | [Coda]", m44, {}, {}, ProgressionProblem::SectionWithoutBar, 10},
        {"/ C", m44, {}, {}, ProgressionProblem::NothingToHold, 0},
        {"| C | G | N.C. |", m44, {{"C", 0, 4}, {"G", 4, 4}}, {}},
        {"[A] | |", m44, {}, {}, ProgressionProblem::SectionWithoutBar, 0},
        {"| C | | [A] G |", m44, {}, {}, ProgressionProblem::EmptyBar, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto reading = readProgression(c.text, c.meter);
        if (c.chords.empty()) {
            ASSERT_FALSE(reading.ok());
            EXPECT_EQ(reading.reason().problem, c.problem) << reading.reason().message;
            EXPECT_EQ(reading.reason().position, c.position) << reading.reason().message;
            EXPECT_FALSE(reading.reason().message.empty());
            continue;
        }
        ASSERT_TRUE(reading.ok()) << reading.reason().message;
        std::vector<Timed> chords;
        for (const ProgressionChord& chord : reading.value().chords)
            chords.push_back({chord.symbol, chord.start, chord.beats});
        EXPECT_EQ(chords, c.chords);
        std::vector<Section> sections;
        for (const ProgressionSection& section : reading.value().sections)
            sections.push_back({section.label, section.bar, section.start});
        EXPECT_EQ(sections, c.sections);
    }
}

// Repeats cannot make a progression play for more than a day.
TEST(Progression, RefusesRepeatsLongerThanADay)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "|: C | G x99 :| x99 ";
    const auto reading = readProgression(text, {4, 4, 20});
    ASSERT_FALSE(reading.ok());
    EXPECT_EQ(reading.reason().problem, ProgressionProblem::TooLong);
}

TEST(Progression, AcceptsMetersAndTemposInRange)
{
    // Each refused meter breaks one rule only, with tempo and beats just outside the accepted
    // range: 19 against 20, 401 against 400, 33 against 32.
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
