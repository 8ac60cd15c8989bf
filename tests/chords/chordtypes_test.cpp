// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordtypes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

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
    const Case cases[] = {
        {"dim", {3, 6}},
        {"aug", {4, 8}},
        {"°7", {3, 6, 9}},
        {"13b9", {4, 7, 10, 13, 17, 21}},
        {"13no11", {4, 7, 10, 14, 21}},
        {"7sus4b9", {5, 7, 10, 13}},
        {"7#9b13", {4, 7, 10, 15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = chordTypeIndex(c.name);
        ASSERT_GE(row, kFormulaCount);
        const ChordType& type = chordtypes[std::size_t(row)];
        EXPECT_FALSE(type.isFormula);
        std::vector<int> distances;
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

} // namespace
} // namespace tonvista::chords
