// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/chordfinder.h"
#include "chords/theory/chordtypes.h"
#include "chords/finder/findersession.h"
#include "chords/theory/formulatable.h"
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
    EXPECT_EQ(am7->rootName, "A");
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
        return std::tuple{m.inversion != 0, m.type, m.root};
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
        const std::string rootName = bench.state().rootName;
        for (int click = 0; click < bench.state().toneCount; ++click) {
            SCOPED_TRACE(rootName + std::string(formulas[std::size_t(row)].text) + " click " + std::to_string(click));
            const std::vector<int> keys = litKeyIndices(bench.state().litKeys);
            const auto matches = findChords(keys, flat);
            const auto ours = std::find_if(matches.begin(), matches.end(), [&](const ChordMatch& m) {
                return m.root == root && m.formula == row;
            });
            ASSERT_NE(ours, matches.end());
            EXPECT_EQ(ours->rootName, rootName);
            EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), inOrder));
            const int bass = noteindex(bench.state().tones[0]);
            EXPECT_EQ(noteindex(ours->bass), bass);
            if (click == 0) {
                EXPECT_EQ(ours->tones, bench.state().tones);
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

TEST(ChordFinder, NamesChordsOfBothTablesTheFormulasFirst)
{
    struct Case {
        std::vector<int> notes;
        bool flats;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{0, 3, 6}, false, {"Cdim"}},
        {{0, 4, 8}, false, {"Caug", "Eaug/C", "G#aug/C"}},
        {{0, 4, 8}, true, {"Caug", "Eaug/C", "Abaug/C"}},
        {{0, 3, 6, 9}, false, {"C°7", "D#°7/C", "F#°7/C", "A°7/C"}},
        {{0, 3, 6, 9}, true, {"C°7", "Eb°7/C", "Gb°7/C", "A°7/C"}},
        // A further type on the same notes as a formula comes after it.
        {{0, 4, 7, 11, 18}, false, {"Cmaj7#11"}},
        {{0, 4, 10}, false, {"C7no5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.front());
        const auto matches = findChords(c.notes, c.flats);
        std::vector<std::string> found = names(matches);
        // Only the names listed are checked, in their order.
        std::vector<std::string> listed;
        std::copy_if(found.begin(), found.end(), std::back_inserter(listed), [&](const std::string& name) {
            return std::find(c.names.begin(), c.names.end(), name) != c.names.end();
        });
        EXPECT_EQ(listed, c.names);
        EXPECT_EQ(found.front(), c.names.front());
        EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), inOrder));
    }
    const auto dim = findChords(std::vector<int>{0, 3, 6}, false);
    EXPECT_EQ(dim.front().type, chordTypeIndex("dim"));
    EXPECT_EQ(dim.front().formula, -1);
}

TEST(ChordFinder, NamesTheBassOfAListOneWayLikeTheRoots)
{
    // G# C E with flats: Abaug, Caug/Ab, Eaug/Ab; no G# beside the Ab.
    const auto flats = findChords(std::vector<int>{8, 12, 16}, true);
    ASSERT_EQ(names(flats), (std::vector<std::string>{"Abaug", "Caug/Ab", "Eaug/Ab"}));
    for (const ChordMatch& match : flats)
        EXPECT_EQ(match.bass, "Ab");
    EXPECT_EQ(names(findChords(std::vector<int>{8, 12, 16}, false)),
              (std::vector<std::string>{"G#aug", "Caug/G#", "Eaug/G#"}));
    EXPECT_EQ(findChords(std::vector<int>{8, 13, 17}, true).front().name, "Db/Ab");
}

// Every chord of both tables on every root, with each of its tones in the bass, is among the
// answers for its notes.
TEST(ChordFinder, FindsEveryChordOfBothTablesInEveryInversion)
{
    for (int row = 0; row < kChordTypeCount; ++row) {
        const ChordType& type = chordtypes[std::size_t(row)];
        for (int root = 0; root < 12; ++root) {
            std::vector<int> pitches{root};
            for (int k = 0; k < type.toneCount - 1; ++k)
                pitches.push_back((root + type.distance(k)) % 12);
            for (int slot = 0; slot < type.toneCount; ++slot) {
                SCOPED_TRACE(std::string(type.name) + " on " + std::to_string(root) + " slot " + std::to_string(slot));
                const int bass = pitches[std::size_t(slot)];
                std::vector<int> notes{bass};
                for (const int pitch : pitches)
                    notes.push_back(pitch + 12);
                const int firstSlot = int(std::find(pitches.begin(), pitches.end(), bass) - pitches.begin());
                const auto matches = findChords(notes, false);
                const auto ours = std::find_if(matches.begin(), matches.end(), [&](const ChordMatch& m) {
                    return m.root == root && m.type == row;
                });
                ASSERT_NE(ours, matches.end());
                EXPECT_EQ(ours->inversion, firstSlot);
                EXPECT_EQ(ours->formula, type.isFormula ? row : -1);
            }
        }
    }
}

} // namespace
} // namespace tonvista::chords
