// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordspelling.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

// Chord spelling with one letter per degree is checked in three ways: against tones written out by
// hand, against the pitches of the classic table for every formula on both names of all twelve
// keys, and, for a root outside the tables, against the classic spelling itself. Tone slots are
// joined into one line of text wherever whole chords are compared.
std::string joined(const ToneSlots& tones)
{
    std::string text;
    for (const std::string& tone : tones) {
        // The first empty slot ends the chord; slots after it are not read.
        if (tone.empty())
            break;
        text += (text.empty() ? "" : " ") + tone;
    }
    return text;
}

TEST(SpellByDegree, WritesOneLetterPerDegree)
{
    struct Case {
        const char* root;
        const char* formula;
        const char* expected;
    };
    // The letter is fixed by the degree and the accidental makes up the pitch: the third of Gb
    // minor must be a B, hence Bbb and not A.
    const Case cases[] = {
        {"Db", "maj", "Db F Ab"},
        {"C#", "maj", "C# E# G#"},
        {"E", "9", "E G# B D F#"},
        {"Gb", "m", "Gb Bbb Db"},
        {"G#", "7#9", "G# B# D# F# A##"},
        {"B", "7b5", "B D# F A"},
        {"C", "m6", "C Eb G A"},
        {"F", "13", "F A C Eb G Bb D"},
        {"D", "9#11", "D F# A C E G#"},
        {"Bb", "7#5b9", "Bb D F# Ab Cb"},
        {"C", "11sus2", "C D G Bb D F"},
        {"A", "6add9", "A C# E F# B"},
        {"Eb", "m/maj7", "Eb Gb Bb D"},
        {"F#", "maj7sus2", "F# G# C# E#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + c.formula);
        EXPECT_EQ(joined(spellByDegree(c.root, formulas[std::size_t(formulaIndex(c.formula))])),
                  c.expected);
    }
}

TEST(SpellByDegree, NamesTheSamePitchesAsTheClassicTable)
{
    for (std::size_t key = 0; key < 12; ++key) {
        for (const std::string_view root : {sharpnames[key], flatnames[key]}) {
            for (const Formula& formula : formulas) {
                const ToneSlots classic = spellChord(root, formula);
                const ToneSlots theory = spellByDegree(root, formula);
                for (int k = 0; k < formula.toneCount; ++k) {
                    const std::string& name = theory[std::size_t(k)];
                    // Reduce the theory name to a pitch class by its letter and accidentals.
                    static constexpr std::string_view letters = "C D EF G A B";
                    // The position in the string is the pitch: C is 0, E 4, F 5 and B 11.
                    int pitch = static_cast<int>(letters.find(name[0]));
                    for (char sign : name.substr(1))
                        pitch += sign == '#' ? 1 : -1;
                    // Adding 12 keeps flats below C from going negative: Cb is -1 and becomes 11,
                    // while B# is 12 and becomes 0.
                    ASSERT_EQ((pitch + 12) % 12, noteindex(classic[std::size_t(k)]))
                        << root << formula.text << ' ' << name;
                }
            }
        }
    }
}

TEST(SpellByDegree, LeavesARootOutsideTheTablesToTheClassicSpelling)
{
    // The expected text comes from spellChord itself, so this holds the two spellings together
    // without fixing the tones.
    EXPECT_EQ(joined(spellByDegree("H", formulas[0])), joined(spellChord("H", formulas[0])));
    EXPECT_EQ(joined(spellByDegree("", formulas[0])), "");
}

} // namespace
} // namespace tonvista::chords
