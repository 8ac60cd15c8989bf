// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordfinder.h"
#include "chords/findersession.h"
#include "chords/formulatable.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace tonvista::chords {
namespace {

using testing::forEveryChord;

std::vector<std::string> names(const std::vector<ChordMatch>& matches)
{
    std::vector<std::string> result;
    for (const ChordMatch& match : matches)
        result.push_back(match.name);
    return result;
}

TEST(ChordFinder, NamesRootPositionsFirstThenSlashChords)
{
    // C E G A in MIDI notes: C6, then Am7 over its third.
    const std::vector<int> notes{60, 64, 67, 69};
    const auto matches = findChords(notes, false);
    ASSERT_GE(matches.size(), 2U);
    EXPECT_EQ(matches[0].name, "C6");
    EXPECT_EQ(matches[0].inversion, 0);
    EXPECT_EQ(matches[0].bass, "C");
    const auto am7 = std::find_if(matches.begin(), matches.end(),
                                  [](const ChordMatch& m) { return m.name == "Am7/C"; });
    ASSERT_NE(am7, matches.end());
    EXPECT_EQ(am7->rootname, "A");
    EXPECT_EQ(am7->formula, formulaIndex("m7"));
    EXPECT_EQ(am7->inversion, 1);
    EXPECT_EQ(am7->bass, "C");
}

TEST(ChordFinder, PutsTheRootPositionBeforeAnEarlierFormulaInverted)
{
    // C D G: Csus2 in root position comes before Gsus4 over C, although sus4
    // stands before sus2 in the formula table.
    const std::vector<int> notes{0, 2, 7};
    const auto matches = findChords(notes, false);
    EXPECT_EQ(names(matches), (std::vector<std::string>{"Csus2", "Gsus4/C"}));
    EXPECT_EQ(matches[1].inversion, 1);
    EXPECT_EQ(matches[1].bass, "C");
}

bool inOrder(const ChordMatch& a, const ChordMatch& b)
{
    const auto key = [](const ChordMatch& m) {
        return std::tuple{m.inversion != 0, m.formula, m.root};
    };
    return key(a) < key(b);
}

TEST(ChordFinder, SpellsWithTheRootsTables)
{
    const std::vector<int> dbMajor{1, 5, 8};
    const auto flat = findChords(dbMajor, true);
    ASSERT_FALSE(flat.empty());
    EXPECT_EQ(flat[0].name, "Db");
    EXPECT_EQ(std::vector<std::string>(flat[0].tones.begin(), flat[0].tones.begin() + 3),
              (std::vector<std::string>{"Db", "F", "G#"}));
    const auto firstInversion = findChords(std::vector<int>{5, 8, 13}, true);
    ASSERT_FALSE(firstInversion.empty());
    EXPECT_EQ(firstInversion[0].name, "Db/F");
    EXPECT_EQ(findChords(std::vector<int>{1, 5, 8}, false)[0].name, "C#");
}

TEST(ChordFinder, FindsNothingForUnknownSetsAndSingleNotes)
{
    EXPECT_TRUE(findChords(std::vector<int>{0, 1, 2}, false).empty());
    EXPECT_TRUE(findChords(std::vector<int>{60}, false).empty());
    EXPECT_TRUE(findChords(std::vector<int>{60, 72}, false).empty());
    EXPECT_TRUE(findChords(std::vector<int>{}, false).empty());
    EXPECT_EQ(findChords(std::vector<int>{48, 55, 60, 67}, false)[0].name, "C5");
}

// For every root in both spellings, every formula and every inversion, the keys
// the workbench lights are named back as that chord; in root position it is
// the first answer unless an earlier formula on the same root has its tones.
TEST(ChordFinder, FindsEveryChordTheWorkbenchLights)
{
    forEveryChord([](ChordWorkbench& bench, int root, bool flat, int row) {
        const std::string rootname = bench.state().rootname;
        for (int click = 0; click < bench.state().tonecount; ++click) {
            SCOPED_TRACE(rootname + std::string(formulas[std::size_t(row)].text) + " click " + std::to_string(click));
            const std::vector<int> keys = litKeyIndices(bench.state().keyflags);
            const auto matches = findChords(keys, flat);
            const auto ours = std::find_if(matches.begin(), matches.end(), [&](const ChordMatch& m) {
                return m.root == root && m.formula == row;
            });
            ASSERT_NE(ours, matches.end());
            EXPECT_EQ(ours->rootname, rootname);
            EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), inOrder));
            const int bass = noteindex(bench.state().chordtones[0]);
            EXPECT_EQ(noteindex(ours->bass), bass);
            if (click == 0) {
                EXPECT_EQ(ours->tones, bench.state().chordtones);
                EXPECT_EQ(ours->inversion, 0);
                EXPECT_EQ(ours->name, bench.chordName());
                // First, unless an earlier formula on this root has the same tones.
                EXPECT_EQ(matches.front().root, root);
                EXPECT_EQ(matches.front().inversion, 0);
                EXPECT_LE(matches.front().formula, row);
            } else {
                EXPECT_GT(ours->inversion, 0);
                EXPECT_EQ(ours->name, bench.chordName() + "/" + ours->bass);
            }
            bench.invertUp();
        }
    });
}

} // namespace
} // namespace tonvista::chords
