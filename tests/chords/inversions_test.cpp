// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/formulatable.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

using testing::runSteps;
using testing::startedWorkbench;
using testing::Step;
using testing::tones;

// Plays scripted button steps on a workbench that starts with C major and compares the resulting
// names and, in places, the lit keys. Right moves the first tone to the end and Left the last tone
// to the front; rootName follows the lowest tone while the label keeps the chord's name. The steps
// of one list build on each other, so their order matters.
TEST(Inversions, StepThroughCMajor)
{
    ChordWorkbench bench = startedWorkbench();
    // A tone moved to the end is lit an octave higher: C goes from key 0 to 12, then E from 4 to
    // 16. The last Left passes root position and wraps round.
    runSteps(bench, {
        {.action = Step::Right, .label = "C", .tones = "E G C", .field = "E G C ",
         .keys = {4, 7, 12}, .rootName = "E"},
        {.action = Step::Right, .tones = "G C E", .keys = {7, 12, 16}, .rootName = "G"},
        {.action = Step::Left, .tones = "E G C", .rootName = "E"},
        {.action = Step::Left, .label = "C", .tones = "C E G", .field = "C E G ",
         .keys = {0, 4, 7}, .rootName = "C"},
        {.action = Step::Left, .tones = "G C E", .rootName = "G"},
    });
    EXPECT_EQ(bench.state().toneCount, 3);
    EXPECT_EQ(bench.state().nameSuffix, "");
}

TEST(Inversions, TwoTonesSwap)
{
    ChordWorkbench bench = startedWorkbench();
    runSteps(bench, {
        {.action = Step::Formula, .argument = formulaIndex("5"), .tones = "C G"},
        {.action = Step::Right, .tones = "G C", .field = "G C "},
        {.action = Step::Right, .tones = "C G"},
        {.action = Step::Left, .tones = "G C"},
    });
}

TEST(Inversions, SevenClicksRestoreASevenToneChord)
{
    for (const Step::Action action : {Step::Right, Step::Left}) {
        ChordWorkbench bench = startedWorkbench();
        bench.chooseFormula(formulaIndex("13"));
        const std::string start = tones(bench);
        std::vector<Step> steps(6, Step{.action = action});
        runSteps(bench, steps);
        // Six clicks must not be enough already; the seventh closes the circle.
        EXPECT_NE(tones(bench), start);
        runSteps(bench, {{.action = action, .tones = start.c_str(), .field = "C E G Bb D F A "}});
    }
}

TEST(Inversions, EqualNamesMoveOneByOne)
{
    ChordWorkbench bench = startedWorkbench();
    // The chord holds D twice; one click moves just the C in front and keeps both.
    runSteps(bench, {
        {.action = Step::Formula, .argument = formulaIndex("11sus2"), .tones = "C D G Bb D F"},
        {.action = Step::Right, .tones = "D G Bb D F C", .rootName = "D"},
    });
}

TEST(Inversions, FlatRootWithSharpTones)
{
    ChordWorkbench bench = startedWorkbench();
    // The third click returns to keys 1, 5, 8, not an octave up at 13, 17, 20.
    runSteps(bench, {
        {.action = Step::Flat},
        {.action = Step::Root, .argument = 1, .label = "Db", .tones = "Db F G#"},
        {.action = Step::Right, .tones = "F G# Db", .keys = {5, 8, 13}, .rootName = "F"},
        {.action = Step::Right, .tones = "G# Db F", .keys = {8, 13, 17}, .rootName = "G#"},
        {.action = Step::Right, .label = "Db", .tones = "Db F G#", .keys = {1, 5, 8},
         .rootName = "Db"},
    });
}

TEST(Inversions, AChangeOfRootOrFormulaDropsTheInversion)
{
    ChordWorkbench bench = startedWorkbench();
    // Choosing root D after the Left click gives D F A, not A D F, while the minor formula stays.
    runSteps(bench, {
        {.action = Step::Right, .tones = "E G C"},
        {.action = Step::Formula, .argument = formulaIndex("m"), .label = "Cm",
         .tones = "C Eb G"},
        {.action = Step::Left, .tones = "G C Eb"},
        {.action = Step::Root, .argument = 2, .label = "Dm", .tones = "D F A"},
    });
}

} // namespace
} // namespace tonvista::chords
