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

// Simpler names first, then root positions, then fewer omissions, then the tables' order.
bool inOrder(const ChordMatch& a, const ChordMatch& b)
{
    const auto key = [](const ChordMatch& m) {
        return std::tuple{m.complexity, m.inversion != 0, m.omitted.size(), m.type, m.root};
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
// the workbench lights are named back as that chord, whole; no answer before it
// has a name less simple.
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
            EXPECT_TRUE(ours->omitted.empty());
            EXPECT_EQ(ours->rootName, rootName);
            EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), inOrder));
            const int bass = noteindex(bench.state().tones[0]);
            EXPECT_EQ(noteindex(ours->bass), bass);
            EXPECT_EQ(ours->bass, ours->tones[std::size_t(ours->inversion)]);
            if (click == 0) {
                EXPECT_EQ(ours->tones, bench.state().tones);
                EXPECT_EQ(ours->inversion, 0);
                EXPECT_EQ(ours->name, rootName + std::string(symbolSuffix(row)));
            } else {
                EXPECT_GT(ours->inversion, 0);
                EXPECT_EQ(ours->name, rootName + std::string(symbolSuffix(row)) + "/" + ours->bass);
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
        // A row of its own is named before the formula with an omission.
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

TEST(ChordFinder, SpellsEachBassAsItsOwnTonesDo)
{
    // G# C E with flats: Abaug; Caug and Eaug name the bass as their own G#.
    const auto flats = findChords(std::vector<int>{8, 12, 16}, true);
    ASSERT_EQ(names(flats), (std::vector<std::string>{"Abaug", "Caug/G#", "Eaug/G#"}));
    for (const ChordMatch& match : flats)
        EXPECT_EQ(match.bass, match.tones[std::size_t(match.inversion)]);
    // Ab C F: the third of F minor is Ab in the classic table as by harmony.
    EXPECT_EQ(findChords(std::vector<int>{56, 60, 65}, false).front().name, "Fm/Ab");
    EXPECT_EQ(namedChords(std::vector<int>{56, 60, 65}, false, true).front().name, "Fm/Ab");
    // By harmony each answer keeps its own spelling: no Gm7b9/C## after an answer with a C##.
    for (const ChordMatch& match : namedChords(std::vector<int>{50, 55, 58, 65, 68}, false, true)) {
        SCOPED_TRACE(match.name);
        EXPECT_EQ(match.bass, match.tones[std::size_t(match.inversion)]);
        if (match.rootName == "G") {
            EXPECT_EQ(match.name, "Gm7b9/D");
        }
    }
}

// Voicings as players play them, with the first answer, what it leaves out and how it names
// its bass, spelled by harmony.
TEST(ChordFinder, NamesTheVoicingsPlayersUse)
{
    struct Case {
        std::vector<int> notes; // MIDI note numbers
        bool flats;
        const char* first;
        std::vector<int> omitted;
        const char* bass;
        const char* also = nullptr; // another answer, later
    };
    const Case cases[] = {
        {{64, 68, 74, 79}, false, "E7#9", {5}, "E"},                // E4 G#4 D5 G5
        {{55, 59, 65, 69, 76}, false, "G13", {5}, "G"},             // G3 B3 F4 A4 E5
        {{55, 59, 65, 76}, false, "G13", {5, 9}, "G"},              // the shell: 3rd, 7th, 13th
        {{60, 62, 64, 67, 69, 71}, false, "Cmaj13", {}, "C", "Am11/C"}, // a 13 holds no 11
        {{60, 62, 63, 67, 69, 70}, false, "Cm13", {11}, "C"},
        {{55, 59, 62, 65, 69, 76}, false, "G13", {}, "G", "Fmaj13#11/G"},
        {{55, 59, 62, 65, 69, 72, 76}, false, "G13(11)", {}, "G", "Dm13/G"}, // the 11 only where written
        {{60, 64, 70, 74}, false, "C9no5", {}, "C"},                // a row of its own
        {{52, 55, 60, 62}, false, "Cadd9/E", {}, "E", "Em7#5"},     // simpler before root position
        {{51, 54, 58, 61}, true, "Ebm7", {}, "Eb", "Gb6/Eb"},
        {{56, 60, 65}, false, "Fm/Ab", {}, "Ab"},
        {{60, 63, 66, 70}, true, "Cm7b5", {}, "C", "Ebm6/C"},      // half-diminished is no alteration
        {{60, 64, 67, 69}, false, "C6", {}, "C", "Am7/C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const auto matches = namedChords(c.notes, c.flats, true);
        ASSERT_FALSE(matches.empty());
        EXPECT_EQ(matches[0].name, c.first);
        EXPECT_EQ(matches[0].omitted, c.omitted);
        EXPECT_EQ(matches[0].bass, c.bass);
        EXPECT_EQ(matches[0].toneCount, chordtypes[std::size_t(matches[0].type)].toneCount - int(c.omitted.size()));
        const std::vector<std::string> found = names(matches);
        if (c.also != nullptr) {
            EXPECT_NE(std::find(found.begin() + 1, found.end(), c.also), found.end());
        }
        EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(), inOrder));
    }
    // What is left out is no tone of the answer.
    const auto g13 = namedChords(std::vector<int>{55, 59, 65, 69, 76}, false, true);
    EXPECT_EQ(std::vector<std::string>(g13[0].tones.begin(), g13[0].tones.begin() + g13[0].toneCount),
              (std::vector<std::string>{"G", "B", "F", "A", "E"}));
    // A sus chord keeps its fifth: C D G is no D7sus4 without it.
    EXPECT_EQ(names(findChords(std::vector<int>{0, 2, 7}, false)), (std::vector<std::string>{"Csus2", "Gsus4/C"}));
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
