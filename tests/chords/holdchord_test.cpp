// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/symbols/chordsymbol.h"
#include "chords/workbench/chordworkbench.h"
#include "chords/finder/findersession.h"
#include "chords/finder/harmonyspelling.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

using testing::startedWorkbench;
using testing::tones;

SymbolChord symbol(const char* text)
{
    const SymbolReading reading = readChordSymbol(text);
    EXPECT_TRUE(reading.ok());
    return reading.ok() ? reading.chord() : SymbolChord{};
}

TEST(HoldChord, TheControlsFollowAFormulaOfTheList)
{
    ChordWorkbench bench = startedWorkbench();
    bench.holdChord(symbol("Ebm7/Bb"));
    EXPECT_EQ(bench.rootButtonDown(), 3);
    EXPECT_TRUE(bench.flatDown());
    EXPECT_EQ(bench.blackKeyCaptions()[1], "Eb");
    EXPECT_EQ(bench.formulaSelection(), formulaIndex("m7"));
    EXPECT_EQ(bench.chordName(), "Ebm7/Bb");
    // The classic table names the fifth of Ebm7 A#, as the window does.
    EXPECT_EQ(tones(bench), "A# Db Eb Gb");
    EXPECT_EQ(bench.tonesField(), "A# Db Eb Gb       ");
    EXPECT_EQ(bench.state().rootName, "A#");
    EXPECT_EQ(litKeyIndices(bench.state().litKeys), (std::vector<int>{10, 13, 15, 18}));

    // The inversion buttons act on it; a formula chosen builds the buttons' chord again.
    bench.invertUp();
    EXPECT_EQ(tones(bench), "Db Eb Gb A#");
    EXPECT_EQ(bench.chordName(), "Ebm7/Bb");
    bench.chooseFormula(formulaIndex("maj"));
    EXPECT_EQ(bench.chordName(), "Eb");
    EXPECT_EQ(tones(bench), "Eb G A#");
    EXPECT_FALSE(bench.heldTheoryTones());
}

TEST(HoldChord, NoControlIsChosenForAFurtherChordType)
{
    ChordWorkbench bench = startedWorkbench();
    bench.holdChord(symbol("C\u00B07"));
    EXPECT_EQ(bench.rootButtonDown(), -1);
    EXPECT_EQ(bench.formulaSelection(), -1);
    EXPECT_FALSE(bench.flatDown());
    EXPECT_EQ(bench.chordName(), "C\u00B07");
    EXPECT_EQ(tones(bench), "C Eb Gb A");

    // Spelled by harmony, turned with the inversions.
    HarmonySpeller speller;
    speller.follow(bench);
    EXPECT_EQ(speller.field(bench), "C Eb Gb Bbb       ");
    bench.invertDown();
    speller.follow(bench);
    EXPECT_EQ(speller.field(bench), "Bbb C Eb Gb ");
    EXPECT_EQ(tones(bench), "A C Eb Gb");

    // Enter builds what the controls hold on the lowest tone: with no formula, that tone alone.
    char enter = 13;
    bench.pressKey(enter);
    EXPECT_EQ(bench.tonesField(), "A          ");
    EXPECT_FALSE(bench.heldTheoryTones());
}

} // namespace
} // namespace tonvista::chords
