// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordspelling.h"
#include "chords/finder/findersession.h"
#include "chords/theory/formulatable.h"
#include "chords/finder/harmonyspelling.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tonvista::chords {
namespace {

using testing::startedWorkbench;

// Checks that the names harmony gives a chord's tones stay in step with the classic names the
// workbench keeps. A HarmonySpeller learns of changes through follow, which runs here after each
// inversion click and each Enter, before tones or field is read. The expected names come from
// spelling the formula on its root and turning the result with rotated. The later tests also call
// the free functions on fixed tones, fields and matches.
ToneSlots rotated(const ToneSlots& tones, int n, int clicks)
{
    ToneSlots result{};
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again. With n = 3 and clicks = -1, slot 0 reads (-1 % 3 + 3) % 3 = 2, the last tone.
    for (int i = 0; i < n; ++i)
        result[std::size_t(i)] = tones[std::size_t(((i + clicks) % n + n) % n)];
    return result;
}

// For every root in both spellings, every formula and every inversion in both
// directions: the harmony's names, rotated as the classic names are.
TEST(HarmonySpelling, FollowsTheInversionButtonsForEveryChord)
{
    for (int root = 0; root < 12; ++root) {
        for (const bool flat : {false, true}) {
            for (int row = 0; row < kFormulaCount; ++row) {
                for (const int direction : {1, -1}) {
                    ChordWorkbench bench = startedWorkbench();
                    HarmonySpeller speller;
                    speller.follow(bench);
                    bench.setFlatDown(flat);
                    bench.chooseRoot(root);
                    speller.follow(bench);
                    bench.chooseFormula(row);
                    speller.follow(bench);
                    const Formula& formula = formulas[std::size_t(row)];
                    // Spelled once, before any inversion: a click changes rootName to the new
                    // lowest tone, so asking later would build the chord on the wrong root.
                    const ToneSlots degrees = spellByDegree(bench.state().rootName, formula);
                    const int n = formula.toneCount;
                    // Runs to n inclusive, so the full turn back to root position is compared too.
                    for (int clicks = 0; clicks <= n; ++clicks) {
                        SCOPED_TRACE(bench.state().rootName + std::string(formula.text) + " clicks "
                                     + std::to_string(direction * clicks));
                        EXPECT_EQ(speller.tones(bench), rotated(degrees, n, direction * clicks));
                        EXPECT_EQ(speller.field(bench), respelledField(bench.tonesField(), speller.tones(bench)));
                        if (direction > 0)
                            bench.invertUp();
                        else
                            bench.invertDown();
                        speller.follow(bench);
                    }
                }
            }
        }
    }
}

TEST(HarmonySpelling, BuildsOnTheNewRootAfterEnter)
{
    ChordWorkbench bench = startedWorkbench();
    HarmonySpeller speller;
    const auto step = [&](auto action) {
        action();
        speller.follow(bench);
    };
    step([&] { bench.chooseFlats(); });
    step([&] { bench.chooseRoot(1); }); // Db major: Db F G#
    EXPECT_EQ(speller.field(bench), "Db F Ab        ");
    step([&] { bench.invertUp(); });
    step([&] { bench.invertUp(); }); // G# Db F
    EXPECT_EQ(speller.field(bench), "Ab Db F ");
    step([&] {
        char enter = 13;
        bench.pressKey(enter); // G# major, built on the lowest tone
    });
    // Enter builds on the bench's lowest tone, G#, not on the Ab shown just before, so the third
    // and fifth become B# and D#.
    EXPECT_EQ(speller.tones(bench), (ToneSlots{"G#", "B#", "D#"}));
    EXPECT_EQ(speller.field(bench), "G# B# D#        ");
}

TEST(HarmonySpelling, TellsTheRootOfASymmetricChordByFollowingTheButtons)
{
    // G7b5 twice inverted is Db F G B, as Db7b5 is in root position.
    ChordWorkbench bench = startedWorkbench();
    HarmonySpeller speller;
    bench.chooseFlats();
    bench.chooseRoot(7);
    bench.chooseFormula(formulaIndex("7b5"));
    speller.follow(bench);
    EXPECT_EQ(speller.tones(bench), (ToneSlots{"G", "B", "Db", "F"}));
    for (int click = 0; click < 2; ++click) {
        bench.invertUp();
        speller.follow(bench);
    }
    EXPECT_EQ(speller.tones(bench), (ToneSlots{"Db", "F", "G", "B"}));
    char enter = 13;
    bench.pressKey(enter);
    speller.follow(bench);
    // The workbench names are the same before and after Enter, so they cannot tell the two chords
    // apart. The speller can, because it followed Enter: Db is now the root, so G and B become the
    // fifth Abb and the seventh Cb.
    EXPECT_EQ(bench.state().tones, (ToneSlots{"Db", "F", "G", "B"}));
    EXPECT_EQ(speller.tones(bench), (ToneSlots{"Db", "F", "Abb", "Cb"}));
}

TEST(HarmonySpelling, KeepsTheTonesWithoutAFormulaOrAChordToFollow)
{
    ChordWorkbench bench;
    // -1 and kFormulaCount lie just outside the table on either side; both give the classic tones
    // back.
    EXPECT_EQ(degreeSpelledTones(bench.state(), -1, "C"), bench.state().tones);
    bench = startedWorkbench();
    EXPECT_EQ(degreeSpelledTones(bench.state(), kFormulaCount, "C"), bench.state().tones);
    EXPECT_EQ(HarmonySpeller().tones(bench), bench.state().tones);
}

TEST(HarmonySpelling, RespellsTheToneFieldSlotForSlot)
{
    const ToneSlots tones{"Db", "F", "Ab"};
    // Each space ends one slot, so the trailing spaces stand for empty slots and must survive the
    // respelling.
    EXPECT_EQ(respelledField("Db F G#        ", tones), "Db F Ab        ");
    EXPECT_EQ(respelledField("G# Db F ", ToneSlots{"Ab", "Db", "F"}), "Ab Db F ");
    // No spaces means no slots, so nothing is written although tones holds three names.
    EXPECT_EQ(respelledField("", tones), "");
    // More spaces than slots: the field keeps no more than the eleven slots.
    EXPECT_EQ(respelledField(std::string(20, ' '), tones), "Db F Ab         ");
}

TEST(HarmonySpelling, RenamesTheBassOfASlashChord)
{
    // C# E G# C with C lowest: C#m/maj7 over its seventh, which harmony writes B#.
    const auto matches = findChords(std::vector<int>{0, 1, 4, 8}, false);
    const auto classic = std::find_if(matches.begin(), matches.end(),
                                      [](const ChordMatch& m) { return m.name == "C#m(maj7)/C"; });
    ASSERT_NE(classic, matches.end());
    const ChordMatch spelled = spelledByDegree(*classic);
    EXPECT_EQ(spelled.name, "C#m(maj7)/B#");
    EXPECT_EQ(spelled.bass, "B#");
    EXPECT_EQ(answerField(spelled), "B# C# E G# ");
    EXPECT_EQ(spelled.inversion, classic->inversion);
    // In root position the name is the root's and the formula's alone.
    const auto root = findChords(std::vector<int>{1, 4, 8, 12}, false);
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(spelledByDegree(root[0]).name, root[0].name);
}

} // namespace
} // namespace tonvista::chords
