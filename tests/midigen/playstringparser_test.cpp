// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/playstringparser.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::off;
using testing::on;
using testing::program;

struct Case {
    std::string text;
    std::vector<NoteEvent> events;
    bool chord;
    MidiGenProperties properties = {};
    std::uint8_t currentChannel = 0;
};

MidiGenProperties withInstrument(TMGInstrument instrument)
{
    MidiGenProperties properties;
    properties.instrument = instrument;
    return properties;
}

MidiGenProperties withDuration(std::uint32_t duration)
{
    MidiGenProperties properties;
    properties.duration = duration;
    return properties;
}

MidiGenProperties withOctave(std::int32_t octave)
{
    MidiGenProperties properties;
    properties.octave = octave;
    return properties;
}

// Both ways in: the text looked at, and the text taken over.
void check(const Case& c)
{
    SCOPED_TRACE("play string \"" + c.text + "\"");
    const ParseResult result = ParsePlayString(c.text, c.properties, c.currentChannel);
    EXPECT_EQ(result.events, c.events);
    EXPECT_EQ(result.chord, c.chord);
    EXPECT_EQ(parsePlayStringReleasingText(std::string(c.text), c.properties, c.currentChannel), result);
}

TEST(PlayStringParser, ReadsNotesDelaysAndDurations)
{
    const std::vector<NoteEvent> cMajor{on(0, 48), on(0, 52), on(0, 55),
                                        off(50, 48), off(50, 52), off(50, 55)};
    const Case cases[] = {
        {"C4,E4,G4", cMajor, true},
        {" c4 , e4 , g4 ", cMajor, true},
        {"C,E,G", cMajor, true},
        {"C4,20;E4,20;G4",
         {on(0, 48), on(20, 52), on(40, 55), off(50, 48), off(70, 52), off(90, 55)}, false},
        // A delay stays in force and counts from the start of the item before.
        {"20;C4,E4", {on(20, 48), on(40, 52), off(70, 48), off(90, 52)}, false},
        {"C4,100;D4,E4,0;G4",
         {on(0, 48), off(50, 48), on(100, 50), off(150, 50), on(200, 52), on(200, 55),
          off(250, 52), off(250, 55)},
         false},
        {"100;C4", {on(100, 48), off(150, 48)}, false},
        // Octave and duration stay in force; equal durations keep the chord.
        {"C5;200,E,G", {on(0, 60), on(0, 64), on(0, 67), off(200, 60), off(200, 64), off(200, 67)}, true},
        {"C4;100,E4;100", {on(0, 48), on(0, 52), off(100, 48), off(100, 52)}, true},
        {"C4;200,E4;100", {on(0, 48), on(0, 52), off(100, 52), off(200, 48)}, false},
        // A duration of 0, or none, means the current one, at first Duration.
        {"C4;0", {on(0, 48), off(50, 48)}, true},
        {"C4;", {on(0, 48), off(50, 48)}, true},
        {"C4;0", {on(0, 48), off(7, 48)}, true, withDuration(7)},
        {"N60;500", {on(0, 60), off(500, 60)}, true},
        {"C#4,D-4,B-3", {on(0, 49), on(0, 49), on(0, 46), off(50, 49), off(50, 49), off(50, 46)}, true},
        {"C+4,G-4,A+4,a#4", {on(0, 49), on(0, 54), on(0, 58), on(0, 58), off(50, 49), off(50, 54),
                             off(50, 58), off(50, 58)}, true},
        // Hexadecimal numbers in every field.
        {"0x14;N$3C;$64", {on(20, 60), off(120, 60)}, false},
        {"G10", {on(0, 127), off(50, 127)}, true},
        {"C0,N0", {on(0, 0), on(0, 0), off(50, 0), off(50, 0)}, true},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(PlayStringParser, ItemsThatMakeNothingKeepWhatTheySet)
{
    const Case cases[] = {
        {"N128", {}, true},
        {"I175", {}, true},
        {"H4", {}, true},
        {"E#4", {}, true},
        {"Fb4", {}, true},
        {"Bb4", {}, true},
        {"C4X", {}, true},
        {"C11", {}, true},
        {"C-1", {}, true},
        {"N", {}, true},
        {"I", {}, true},
        {"N-1,I-1", {}, true},
        // A known name with a key above 127 still sets the octave.
        {"A10,C", {on(0, 120), off(50, 120)}, true},
        {"G#10,C", {on(0, 120), off(50, 120)}, true},
        // An unknown name does not.
        {"H9,C", {on(0, 48), off(50, 48)}, true},
        // Raw keys leave the octave alone.
        {"C3,N60,E", {on(0, 36), on(0, 60), on(0, 40), off(50, 36), off(50, 60), off(50, 40)}, true},
        // A delay without a note sets the delay.
        {"20,C4,E4", {on(20, 48), on(40, 52), off(70, 48), off(90, 52)}, false},
        {"20;,C4", {on(20, 48), off(70, 48)}, false},
        // A delay that is no number makes nothing, keeps the delay, ends the chord.
        {"2X;C4,E4", {on(0, 52), off(50, 52)}, false},
        {"0X;C4", {}, false},
        // Bad durations make nothing and set nothing.
        {"C4;-10,E4", {on(0, 52), off(50, 52)}, true},
        {"C4;100;5,E4", {on(0, 52), off(50, 52)}, true},
        {"C4;X", {}, true},
        {"C4,XYZ,E4", {on(0, 48), on(0, 52), off(50, 48), off(50, 52)}, true},
        // "-" and "+" cannot start a delay: the item is a note field.
        {"-5;C4", {}, true},
        {"+20;C4", {}, true},
    };
    for (const Case& c : cases)
        check(c);
}

// A name without an octave of its own is read with the current octave written after it, and the
// two are taken apart again as one text.
TEST(PlayStringParser, ReadsANameWithoutOctaveWithTheCurrentOneAppended)
{
    const Case cases[] = {
        {"C,C#,d-", {on(0, 48), on(0, 49), on(0, 49), off(50, 48), off(50, 49), off(50, 49)}, true},
        {"C,C#", {on(0, 120), on(0, 121), off(50, 120), off(50, 121)}, true, withOctave(10)},
        {"C,C#", {on(0, 0), on(0, 1), off(50, 0), off(50, 1)}, true, withOctave(0)},
        // "C" and -1 read as the name "C-" and the octave 1: no such name.
        {"C", {}, true, withOctave(-1)},
        {"C#", {}, true, withOctave(11)},
        // "C#X" and 4 leave "X4" for the octave: the hexadecimal 4.
        {"C#X", {on(0, 49), off(50, 49)}, true},
        {"C#XY", {}, true},
        // Names of characters beyond ASCII are in the note table nowhere.
        {"\xC3\x89", {}, true},
        {"C\xC3\x89", {}, true},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(PlayStringParser, SkipsEmptyItemsAndStopsAtControlCharacters)
{
    const std::vector<NoteEvent> twoNotes{on(0, 48), on(0, 52), off(50, 48), off(50, 52)};
    const Case cases[] = {
        {",C4,,E4,", twoNotes, true},
        {"C4,E4\r\n", twoNotes, true},
        {"\tC4,\nE4", twoNotes, true},
        {"C4,\t,E4", {on(0, 48), off(50, 48)}, true},
        {"C4,\r\n,E4", {on(0, 48), off(50, 48)}, true},
        {"C 4,E 4", twoNotes, true},
        {"", {}, false},
        {"    ", {}, false},
        {"\t\r\n ", {}, false},
        {",,,", {}, true},
        // A control character inside a field is part of it.
        {"C\t4", {}, true},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(PlayStringParser, ChordFlagNeedsNoDelayAndOneDuration)
{
    const Case cases[] = {
        {"0;C4,0;E4", {on(0, 48), on(0, 52), off(50, 48), off(50, 52)}, true},
        {"C4;50,E4", {on(0, 48), on(0, 52), off(50, 48), off(50, 52)}, true},
        // The first item without a duration takes Duration, and a different
        // one after it ends the chord, whether or not that item made events.
        {"C4,E4;100", {on(0, 48), on(0, 52), off(50, 48), off(100, 52)}, false},
        {"I24,C4;100", {program(0, 24), on(0, 48), off(100, 48)}, false},
        {"XYZ,C4;100", {on(0, 48), off(100, 48)}, false},
        // A delay field counts even where the item makes nothing.
        {"20;H4,C4", {on(20, 48), off(70, 48)}, false},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(PlayStringParser, InstrumentChangesAndPercussion)
{
    const Case cases[] = {
        {"I24,C4", {program(0, 24), on(0, 48), off(50, 48)}, true},
        // The program change goes first even when it stands after the note.
        {"C4,I24,E4", {program(0, 24), on(0, 48), on(0, 52), off(50, 48), off(50, 52)}, true},
        {"I130,250;C,C",
         {program(0, 130, 9), on(250, 130, 9), off(300, 130, 9), on(500, 130, 9), off(550, 130, 9)},
         false},
        // On the percussion channel itself: no program change, notes keep their keys.
        {"I130,250;C,C", {on(250, 48, 9), off(300, 48, 9), on(500, 48, 9), off(550, 48, 9)}, false,
         {}, 9},
        // An instrument item there still advances the time.
        {"10;I24,C4", {on(20, 48, 9), off(70, 48, 9)}, false, {}, 9},
        {"10;I24,C4", {program(10, 24), on(20, 48), off(70, 48)}, false},
        {"C4,E4", {on(0, 128, 9), on(0, 128, 9), off(50, 128, 9), off(50, 128, 9)}, true,
         withInstrument(mgAcousticBassDrum)},
        {"I0,C4", {program(0, 0), on(0, 48), off(50, 48)}, true, withInstrument(mgAcousticBassDrum)},
        {"I130,C,I0,C",
         {program(0, 130, 9), program(0, 0), on(0, 130, 9), on(0, 48), off(50, 130, 9), off(50, 48)},
         true},
        {"C4", {on(0, 48, 3), off(50, 48, 3)}, true, {}, 3},
        {"I5,C4", {program(0, 5, 3), on(0, 48, 3), off(50, 48, 3)}, true, {}, 3},
        {"I174,N60", {program(0, 174, 9), on(0, 174, 9), off(50, 174, 9)}, true},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(PlayStringParser, StartsFromOctaveAndDuration)
{
    MidiGenProperties properties;
    properties.octave = 6;
    properties.duration = 0;
    check({"C,E;10,G", {on(0, 72), off(0, 72), on(0, 76), on(0, 79), off(10, 76), off(10, 79)},
           false, properties});
    properties.octave = 10;
    check({"G,A", {on(0, 127), off(0, 127)}, true, properties});
}

TEST(PlayStringParser, TimesNeverWrap)
{
    // Far beyond 32 bits the times still add up and stay in order.
    check({"C4,2147483647;C4,2147483647;C4",
           {on(0, 48), off(50, 48), on(2147483647, 48), off(2147483697, 48), on(4294967294, 48),
            off(4294967344, 48)},
           false});
    check({"C4", {on(0, 48), off(4294967295, 48)}, true, withDuration(4294967295u)});
    // Instrument items on the percussion channel advance the time without
    // making events, so gaps can grow beyond 32 bits.
    check({"2147483647;I1,I1,I1,C4",
           {on(8589934588, 48, 9), off(8589934638, 48, 9)}, false, {}, 9});
}

TEST(PlayStringParser, KeepsOrderOfEqualEvents)
{
    // Notes struck together sound and end in the order written; so do
    // program changes on one tick, and an end followed by a new start.
    check({"G4,C4,E4,I3,I1",
           {program(0, 3), program(0, 1), on(0, 55), on(0, 48), on(0, 52), off(50, 55), off(50, 48),
            off(50, 52)},
           true});
    check({"C4;20,20;C4", {on(0, 48), off(20, 48), on(20, 48), off(40, 48)}, false});

    std::vector<NoteEvent> events;
    for (int i = 0; i < 100; ++i)
        events.push_back(on(100 - i % 3, i));
    std::vector<NoteEvent> expected;
    for (int time = 98; time <= 100; ++time)
        for (const NoteEvent& event : events)
            if (event.time == time)
                expected.push_back(event);
    SortEvents(events);
    EXPECT_EQ(events, expected);
}

TEST(PlayStringParser, OrdersStartsAndEndsOfEveryLengthAsMade)
{
    // Ties between the end of a note and what starts on its tick, between
    // ends of notes of different lengths, and notes without length.
    const Case cases[] = {
        // The longer note started first, so it ends first on the shared tick.
        {"C4;40,20;D4;20", {on(0, 48), on(20, 50), off(40, 48), off(40, 50)}, false},
        {"20;D4;20,0;C4;40", {on(20, 50), on(20, 48), off(40, 50), off(60, 48)}, false},
        // A program change on a tick where a note ends goes before the end.
        {"C4;20,20;I5,0;E4",
         {on(0, 48), program(20, 5), off(20, 48), on(20, 52), off(40, 52)},
         false},
        {"C4,I5,E4", {program(0, 5), on(0, 48), off(0, 48), on(0, 52), off(0, 52)}, true, withDuration(0)},
        {"C4,D4;10,E4",
         {on(0, 48), off(0, 48), on(0, 50), on(0, 52), off(10, 50), off(10, 52)},
         false, withDuration(0)},
        {"10;C4,0;D4;30,E4;10,I3,0;F4",
         {program(10, 3), on(10, 48), off(10, 48), on(10, 50), on(10, 52), on(10, 53), off(20, 52),
          off(20, 53), off(40, 50)},
         false, withDuration(0)},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(PlayStringParser, OrdersRandomPiecesAsAStableSortOfTheEventsMade)
{
    // The parser's events against a model of the events in the order they
    // are made, sorted the stable way: random delays, lengths (0 keeps the
    // length, or the Duration property at first, which may be 0), notes and
    // instrument items, many on one tick.
    std::mt19937 random(13);
    for (int round = 0; round < 300; ++round) {
        // Some pieces with notes without length only.
        const bool lengthless = round % 5 == 0;
        MidiGenProperties properties;
        properties.duration = static_cast<std::uint32_t>(lengthless || random() % 4 == 0 ? 0 : random() % 60);
        std::string text;
        std::vector<NoteEvent> made;
        std::int64_t time = 0;
        std::optional<std::int64_t> length;
        const int items = static_cast<int>(random() % 120);
        for (int item = 0; item < items; ++item) {
            const std::int64_t delay = std::array{0, 0, 5, 10, 20, 40}[random() % 6];
            const std::int64_t given = lengthless ? 0 : std::array{0, 0, 5, 10, 20, 40, 80}[random() % 7];
            const auto number = static_cast<std::int32_t>(random() % 128);
            const bool instrument = random() % 8 == 0;
            text += std::to_string(delay) + (instrument ? ";I" : ";N") + std::to_string(number) + ';'
                + std::to_string(given) + ',';
            time += delay;
            if (given != 0)
                length = given;
            else if (!length)
                length = properties.duration;
            if (instrument) {
                made.push_back(program(time, number));
            } else {
                made.push_back(on(time, number));
                made.push_back(off(time + *length, number));
            }
        }
        std::stable_sort(made.begin(), made.end(),
                         [](const NoteEvent& a, const NoteEvent& b) { return CompareEvents(a, b) < 0; });
        SCOPED_TRACE(text);
        ASSERT_EQ(ParsePlayString(text, properties, 0).events, made);
    }
}

TEST(CompareEvents, IsAConsistentOrder)
{
    const std::vector<NoteEvent> events{
        on(0, 48), off(0, 48), program(0, 5), program(0, 7, 9), on(1, 1), off(1, 2),
        program(1, 0), {1, 200, 3, 4}, on(4294967296, 0), program(4294967296, 1), {0, 0, 0, 0},
    };
    for (const NoteEvent& a : events) {
        EXPECT_EQ(CompareEvents(a, a), 0) << a;
        for (const NoteEvent& b : events) {
            const int ab = CompareEvents(a, b);
            const int ba = CompareEvents(b, a);
            EXPECT_EQ(ab < 0, ba > 0) << a << " / " << b;
            EXPECT_EQ(ab == 0, ba == 0) << a << " / " << b;
            if (a.time != b.time) {
                EXPECT_EQ(ab < 0, a.time < b.time) << a << " / " << b;
            }
            for (const NoteEvent& c : events) {
                if (ab < 0 && CompareEvents(b, c) < 0) {
                    EXPECT_LT(CompareEvents(a, c), 0) << a << " / " << b << " / " << c;
                }
            }
        }
    }
}

} // namespace
} // namespace tonvista::midigen
