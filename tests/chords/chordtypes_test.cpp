// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordtypes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

// Checks the chord type table and the functions that look rows up in it. Names and aliases must
// each belong to one row, the types beyond the formula list must have the expected distances, and
// the two suffix functions must give their separate spellings. The tests find a row by name, then
// use its number as the index into chordtypes. namesOf puts a row's name and aliases in one list
// for the uniqueness test; its views own no text.
std::vector<std::string_view> namesOf(const ChordType& type)
{
    std::vector<std::string_view> names{type.name};
    for (const std::string_view alias : aliasList(type))
        names.push_back(alias);
    return names;
}

TEST(ChordTypes, NoNameOrAliasStandsForTwoTypes)
{
    std::map<std::string_view, int> rowOf;
    for (int row = 0; row < kChordTypeCount; ++row) {
        for (std::string_view name : namesOf(chordtypes[std::size_t(row)])) {
            SCOPED_TRACE(std::string(name));
            EXPECT_FALSE(name.empty());
            // emplace keeps the first entry when the name is already there, so `at` gives the
            // earlier row for the message. A row that repeats its own name as an alias fails too.
            const auto [at, inserted] = rowOf.emplace(name, row);
            EXPECT_TRUE(inserted) << "also row " << at->second;
        }
    }
}

TEST(ChordTypes, SpellTheFurtherTypesByDegree)
{
    struct Case {
        const char* name;
        std::vector<int> semitones;
    };
    // Distances count semitones from the root, which is left out; tones past the octave are not
    // folded back, so the 13th is 12 + 9 = 21.
    const Case cases[] = {
        {"dim", {3, 6}},
        {"aug", {4, 8}},
        {"°7", {3, 6, 9}},
        {"13b9", {4, 7, 10, 13, 21}},
        {"13no11", {4, 7, 10, 14, 21}},
        {"7sus4b9", {5, 7, 10, 13}},
        {"7#9b13", {4, 10, 15, 20}},
        {"11no3", {7, 10, 14, 17}},
        {"maj13no11", {4, 7, 11, 14, 21}},
        {"7alt", {4, 10, 13, 15, 18, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = chordTypeIndex(c.name);
        // Leaves the test before a row below kFormulaCount, a negative one included, is used as an
        // index.
        ASSERT_GE(row, kFormulaCount);
        const ChordType& type = chordtypes[std::size_t(row)];
        EXPECT_FALSE(type.isFormula);
        std::vector<int> distances;
        // toneCount includes the root, so "dim" with three tones has two distances.
        for (int k = 0; k < type.toneCount - 1; ++k)
            distances.push_back(type.distance(k));
        EXPECT_EQ(distances, c.semitones);
    }
    // The diminished seventh is a double-flat seventh, not a sixth.
    EXPECT_EQ(chordtypes[std::size_t(chordTypeIndex("°7"))].tones[2].degree, (Degree{7, -2}));
}

TEST(ChordTypes, NameChordsAsTheFormulaListDoes)
{
    EXPECT_EQ(chordTypeSuffix(0), "");
    EXPECT_EQ(chordTypeSuffix(formulaIndex("m7")), "m7");
    EXPECT_EQ(chordTypeSuffix(chordTypeIndex("dim")), "dim");
    EXPECT_EQ(chordTypeSuffix(kChordTypeCount), "");
}

// A symbol's name for a row says its tones as a lead sheet reads them: m(maj7), not the slash
// chord m/maj7; the list's 13 with its 11th as 13(11), while the 13 of lead sheets is its own row.
TEST(ChordTypes, NameSymbolsAsLeadSheetsReadThem)
{
    EXPECT_EQ(symbolSuffix(0), "");
    EXPECT_EQ(symbolSuffix(formulaIndex("m/maj7")), "m(maj7)");
    EXPECT_EQ(symbolSuffix(formulaIndex("13")), "13(11)");
    EXPECT_EQ(symbolSuffix(formulaIndex("11")), "9(11)");
    EXPECT_EQ(symbolSuffix(chordTypeIndex("13no11")), "13");
    EXPECT_EQ(symbolSuffix(chordTypeIndex("11no3")), "11");
    EXPECT_EQ(symbolSuffix(formulaIndex("m7")), "m7");
    std::map<std::string_view, int> rowOf;
    for (int row = 0; row < kChordTypeCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(rowOf.emplace(chordtypes[std::size_t(row)].symbol, row).second);
    }
}

} // namespace
} // namespace tonvista::chords
