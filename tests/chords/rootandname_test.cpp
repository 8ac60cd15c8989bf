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

using Captions = std::array<std::string, 5>;
// Captions run upward from C, so indexes 0 to 4 stand for the roots 1, 3, 6, 8 and 10.
const Captions kSharpCaptions{"C#", "D#", "F#", "G#", "A#"};
const Captions kFlatCaptions{"Db", "Eb", "Gb", "Ab", "Bb"};

// Eight spaces follow the three tones in the field. "E G# B" further down gets the same eight, so
// they are a fixed tail and not padding to a set width.
TEST(RootAndName, StartState)
{
    const ChordWorkbench bench = startedWorkbench();
    EXPECT_EQ(bench.rootButtonDown(), 0);
    EXPECT_FALSE(bench.flatDown());
    EXPECT_EQ(bench.formulaSelection(), 0);
    EXPECT_EQ(bench.chordName(), "C");
    EXPECT_EQ(bench.state().nameSuffix, "");
    EXPECT_EQ(bench.blackKeyCaptions(), kSharpCaptions);
    EXPECT_EQ(bench.tonesField(), "C E G        ");
}

TEST(RootAndName, AccidentalTogglesRenameOnlyTheBlackKeyRoot)
{
    ChordWorkbench bench = startedWorkbench();
    // Steps run in order on one workbench, so each starts from the chord the last one left. The
    // flat toggle respells the root alone: Gb stands beside A# and C#, which keep their sharp
    // names.
    runSteps(bench, {
        {.action = Step::Root, .argument = 6, .label = "F#", .tones = "F# A# C#", .rootName = "F#"},
        {.action = Step::Flat, .label = "Gb", .tones = "Gb A# C#", .rootName = "Gb"},
        {.action = Step::Formula, .argument = formulaIndex("m7"), .label = "Gbm7",
         .tones = "Gb A C# E"},
        {.action = Step::Formula, .argument = 0, .label = "Gb", .tones = "Gb A# C#"},
        {.action = Step::Sharp, .label = "F#", .tones = "F# A# C#", .rootName = "F#"},
    });
    EXPECT_EQ(bench.blackKeyCaptions(), kSharpCaptions);
    EXPECT_EQ(bench.state().nameSuffix, "");
}

TEST(RootAndName, FlatToggleSetsTheFiveCaptions)
{
    ChordWorkbench bench = startedWorkbench();
    bench.chooseFlats();
    EXPECT_EQ(bench.blackKeyCaptions(), kFlatCaptions);
    bench.chooseSharps();
    EXPECT_EQ(bench.blackKeyCaptions(), kSharpCaptions);
}

TEST(RootAndName, WhiteKeyRootsIgnoreTheToggle)
{
    ChordWorkbench bench = startedWorkbench();
    // The flat toggle from the first step stays in force: root 10 comes up as Bb without another
    // toggle, while the third of E is still written G#.
    runSteps(bench, {
        {.action = Step::Flat, .label = "C", .rootName = "C"},
        {.action = Step::Root, .argument = 4, .label = "E", .tones = "E G# B", .rootName = "E"},
        {.action = Step::Root, .argument = 10, .label = "Bb", .tones = "Bb D F", .rootName = "Bb"},
    });
}

TEST(RootAndName, ClickingTheButtonThatIsDownRebuildsTheSameChord)
{
    ChordWorkbench bench = startedWorkbench();
    // Clicking root 2 again keeps the m7 formula, and choosing m7 again replaces the suffix, so
    // the name stays Dm7 and doesn't grow to Dm7m7.
    runSteps(bench, {
        {.action = Step::Root, .argument = 2},
        {.action = Step::Formula, .argument = formulaIndex("m7"), .label = "Dm7",
         .tones = "D F A C"},
        {.action = Step::Root, .argument = 2, .label = "Dm7", .tones = "D F A C"},
        {.action = Step::Sharp, .label = "Dm7", .tones = "D F A C"},
        {.action = Step::Formula, .argument = formulaIndex("m7"), .label = "Dm7",
         .tones = "D F A C"},
    });
    EXPECT_EQ(bench.rootButtonDown(), 2);
}

TEST(RootAndName, EnterRebuildsOnTheLowestToneAndKeepsTheName)
{
    ChordWorkbench bench = startedWorkbench();
    // Enter on the untouched chord finds C lowest and changes nothing. After the inversion E is
    // lowest, so the major formula is built anew on E, giving keys 4, 8 and 11. The label still
    // reads C: rootName follows the rebuild while nameRoot does not.
    runSteps(bench, {
        {.action = Step::Enter, .label = "C", .tones = "C E G", .field = "C E G        "},
        {.action = Step::Right, .label = "C", .tones = "E G C"},
        {.action = Step::Enter, .label = "C", .tones = "E G# B", .field = "E G# B        ",
         .keys = {4, 8, 11}, .rootName = "E"},
    });
    EXPECT_EQ(bench.state().nameRoot, "C");
}

TEST(RootAndName, OtherKeysAreLeftAlone)
{
    ChordWorkbench bench = startedWorkbench();
    // Inverting first makes a stray rebuild visible: it would turn E G C into E G# B, whereas in
    // root position the field would look the same.
    bench.invertUp();
    const std::string field = bench.tonesField();
    for (char key : {'a', ' ', '\n', '\x1b', '\0'}) {
        // The copy lets the test compare the character after the call with the one passed in.
        char typed = key;
        bench.pressKey(typed);
        EXPECT_EQ(typed, key);
    }
    EXPECT_EQ(bench.tonesField(), field);
}

TEST(RootAndName, NameIsRootAndSuffixWithoutSeparator)
{
    ChordWorkbench bench = startedWorkbench();
    // The toggle comes before the root here, so root 3 is named Eb as soon as it is chosen.
    bench.chooseFlats();
    bench.chooseRoot(3);
    bench.chooseFormula(formulaIndex("m7"));
    EXPECT_EQ(bench.chordName(), "Ebm7");
    bench.chooseSharps();
    bench.chooseRoot(6);
    // The slash in this name belongs to the suffix itself, which takes the place of the earlier
    // m7.
    bench.chooseFormula(formulaIndex("m/maj7"));
    EXPECT_EQ(bench.chordName(), "F#m/maj7");
}

} // namespace
} // namespace tonvista::chords
