// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progressionplaystring.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

Progression read(const char* text, const Meter& meter = {4, 4, 120})
{
    const auto reading = readProgression(text, meter);
    EXPECT_TRUE(reading.ok());
    return reading.ok() ? reading.value() : Progression{};
}

TEST(ProgressionPlayString, StrikesEachBlockChordAtItsStartForItsLength)
{
    const Progression p = read("C G/B");
    const std::vector<Voicing> voicings{{48, 52, 55}, {47 + 12, 62, 67}};
    EXPECT_EQ(progressionPlayString(p, voicings, PlayPattern::Block),
              "0;C4;200,0;E4;200,0;G4;200,200;B4;200,0;D5;200,0;G5;200,");
}

TEST(ProgressionPlayString, BreaksEachChordUpwardTwentyTicksApart)
{
    const Progression p = read("C G/B");
    const std::vector<Voicing> voicings{{48, 52, 55}, {59, 62, 67}};
    // G4 enters 40 ticks into the bar, so it lasts 160, and B4 then waits 160 to fall on the next
    // bar. All notes of a chord end together.
    EXPECT_EQ(progressionPlayString(p, voicings, PlayPattern::Arpeggio),
              "0;C4;200,20;E4;180,20;G4;160,160;B4;200,20;D5;180,20;G5;160,");
}

// N.C. ends the chord before: its notes stop at the rest, and the next chord starts after it.
TEST(ProgressionPlayString, LeavesARestSilent)
{
    const Progression p = read("C N.C. | G/B");
    const std::vector<Voicing> voicings{{48, 52, 55}, {59, 62, 67}};
    EXPECT_EQ(progressionPlayString(p, voicings, PlayPattern::Block),
              "0;C4;100,0;E4;100,0;G4;100,200;B4;200,0;D5;200,0;G5;200,");
}

TEST(ProgressionPlayString, BreaksAShortChordCloser)
{
    // Four chords in a bar of 4/4 at 400 BPM: 15 ticks each, 5 per note.
    const Progression p = read("C G F C |", {4, 4, 400});
    // The voicings need not fit the symbols here, since only the timing is compared.
    const std::vector<Voicing> voicings(4, Voicing{48, 52, 55});
    const std::string text = progressionPlayString(p, voicings, PlayPattern::Arpeggio);
    EXPECT_EQ(text.substr(0, 30), "0;C4;15,5;E4;10,5;G4;5,5;C4;15");
}

} // namespace
} // namespace tonvista::chords
