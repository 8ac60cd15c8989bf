// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/formulatable.h"
#include "chords/keyboard/playstrings.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

using testing::startedWorkbench;

TEST(PlayStrings, JoinTheLitKeysFromTheLowestUp)
{
    struct Case {
        int root;
        const char* formula;
        int rightClicks;
        const char* block;
        const char* arpeggio;
    };
    // Strings follow key order, not the order of the formula: the ninth of C9 lies at D4, between
    // root and third. B maj7 crosses into the next octave after B4, and black keys are written as
    // sharps.
    const Case cases[] = {
        {0, "maj", 0, "C4,E4,G4,", "C4,20;E4,20;G4,20;"},
        {0, "maj", 1, "E4,G4,C5,", "E4,20;G4,20;C5,20;"},
        {11, "maj7", 0, "B4,D#5,F#5,A#5,", "B4,20;D#5,20;F#5,20;A#5,20;"},
        {0, "9", 0, "C4,D4,E4,G4,A#4,", "C4,20;D4,20;E4,20;G4,20;A#4,20;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ChordWorkbench bench = startedWorkbench();
        bench.chooseRoot(c.root);
        bench.chooseFormula(formulaIndex(c.formula));
        // One call turns C4 E4 G4 into E4 G4 C5.
        for (int i = 0; i < c.rightClicks; ++i)
            bench.invertUp();
        EXPECT_EQ(blockPlayString(bench.state().litKeys), c.block);
        EXPECT_EQ(arpeggioPlayString(bench.state().litKeys), c.arpeggio);
    }
}

TEST(PlayStrings, TheTopKeyGetsNoSeparator)
{
    // Flags set by hand reach key 24, the last one, whose note is written bare, without the comma
    // or the ",20;" that follows C4.
    LitKeys flags{};
    flags[0] = 1;
    flags[24] = 1;
    EXPECT_EQ(blockPlayString(flags), "C4,C6");
    EXPECT_EQ(arpeggioPlayString(flags), "C4,20;C6");
    flags[24] = 2; // only a flag of exactly 1 counts as lit
    // C4 keeps its comma even with nothing after it, since the separator depends on the key and
    // not on what follows.
    EXPECT_EQ(blockPlayString(flags), "C4,");
    EXPECT_EQ(blockPlayString(LitKeys{}), "");
}

} // namespace
} // namespace tonvista::chords
