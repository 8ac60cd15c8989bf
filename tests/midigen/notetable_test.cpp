// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/notetable.h"
#include "midigen/core/parser/playstringnumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tonvista::midigen {
namespace {

// Holds tables of texts with the results expected from two text readers, the note name lookup and
// the number reader. The lookup reports a failure as -1, since 0 is a valid semitone, and the
// number reader as an empty optional. Each failure message quotes the text that was read.
TEST(NoteNameToSemitone, GivesTheTwentyTwoNames)
{
    struct Case {
        const char* name;
        int semitone;
    };
    // Sharps are written with "+" or "#", flats with "-" only. The last two rows show that lower
    // case is accepted.
    const Case cases[] = {
        {"C", 0},  {"C+", 1}, {"C#", 1}, {"D", 2},  {"D-", 1},  {"D+", 3},  {"D#", 3},  {"E", 4},
        {"E-", 3}, {"F", 5},  {"F+", 6}, {"F#", 6}, {"G", 7},   {"G-", 6},  {"G+", 8},  {"G#", 8},
        {"A", 9},  {"A-", 8}, {"A+", 10}, {"A#", 10}, {"B", 11}, {"B-", 10}, {"c#", 1}, {"b-", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteNameToSemitone(c.name), c.semitone) << c.name;
}

TEST(NoteNameToSemitone, LooksNamesUpAsTextOfTheTable)
{
    struct Case {
        const char* name;
        int semitone;
    };
    // E#, B#, C- and F- are no names, although each would sound as a neighbouring natural.
    const Case cases[] = {
        {"H", -1}, {"E#", -1}, {"B#", -1}, {"C-", -1}, {"F-", -1}, {"BB", -1}, {"", -1}, {"CX", -1},
        // Any text of the table is a name: with fewer than two characters
        // before it, or two that are no number, it gives 0; a negative
        // number before it means no name.
        {"0", 0}, {"00C", 0}, {"1", 0}, {"#", 0}, {"-", 0}, {"3D", 0}, {"0A", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteNameToSemitone(c.name), c.semitone) << '"' << c.name << '"';
}

TEST(PlayStringNumber, ReadsSignedDecimalAndHexadecimal)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The sign comes before the prefix: "-$10" is -16, while "$-1" is refused. The limit applies
    // to the signed result, so "-0X80000000" fits but "$80000000" does not wrap to a negative
    // number. The whole text must be used, spaces included. The lowest value is written as a
    // subtraction because 2147483648 does not fit a 32-bit int.
    const Case cases[] = {
        {"0", 0}, {"007", 7}, {"+5", 5}, {"-5", -5}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"$FF", 255}, {"$ff", 255}, {"X10", 16}, {"0X10", 16},
        {"-$10", -16}, {"$7FFFFFFF", 2147483647}, {"-0X80000000", -2147483647 - 1},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt},
        {"0X", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt}, {"99999999999999999999", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1;2", std::nullopt}, {"12A", std::nullopt}, {"$G", std::nullopt},
        {"$-1", std::nullopt}, {"--1", std::nullopt}, {"1E3", std::nullopt}, {"00X1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPlayStringNumber(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace tonvista::midigen
