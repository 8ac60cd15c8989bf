// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/workbench/chordworkbench.h"
#include "chords/theory/notetables.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

// White keys carry the same name in both tables, so it is the black keys that show whether the
// lookup searches sharps and flats alike.
TEST(NoteIndex, FindsEveryNameOfBothTables)
{
    for (int j = 0; j < 12; ++j) {
        const auto k = static_cast<std::size_t>(j);
        EXPECT_EQ(noteindex(sharpnames[k]), j) << sharpnames[k];
        EXPECT_EQ(noteindex(flatnames[k]), j) << flatnames[k];
    }
}

// Zero is also the index of "C", so a caller can't tell from a 0 whether the name was found.
// Matching is exact: case, spaces and an octave digit all count, and spellings such as Cb or E#
// are absent from the tables.
TEST(NoteIndex, GivesZeroForAnythingElse)
{
    for (const char* name : {"", "c", "db", "C#4", "H", "Cb", "E#", " C", "C ", "DB", "Bbb"})
        EXPECT_EQ(noteindex(name), 0) << '"' << name << '"';
}

TEST(NoteTables, RepeatEveryOctave)
{
    // The last pass compares entry 12 with entry 24.
    for (std::size_t i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sharpnames[i], sharpnames[i + 12]);
        EXPECT_EQ(flatnames[i], flatnames[i + 12]);
        EXPECT_EQ(blackkeys[i], blackkeys[i + 12]);
        const std::string_view low = keynotes[i];
        const std::string_view high = keynotes[i + 12];
        // A key note ends in its octave digit: "C4" and "C5" share "C", and '5' is '4' + 1.
        ASSERT_EQ(low.size(), high.size());
        EXPECT_EQ(low.substr(0, low.size() - 1), high.substr(0, high.size() - 1));
        EXPECT_EQ(high.back(), low.back() + 1);
    }
}

TEST(NoteTables, SharpAndFlatNamesDifferOnlyOnBlackKeys)
{
    for (std::size_t i = 0; i < kKeyCount; ++i)
        EXPECT_EQ(sharpnames[i] != flatnames[i], blackkeys[i] == 1) << i;
}

TEST(ChordWorkbench, StartsWithEmptyChordAndNoLitKeys)
{
    // Construction alone builds no chord: the tones are empty although the count is already 3 and
    // the name C.
    const ChordWorkbench bench;
    for (const std::string& tone : bench.state().tones)
        EXPECT_EQ(tone, "");
    EXPECT_EQ(bench.state().toneCount, 3);
    EXPECT_EQ(bench.state().rootName, "C");
    EXPECT_EQ(bench.chordName(), "C");
    for (int flag : bench.state().litKeys)
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(bench.state().whiteKeyColor, 0);
    EXPECT_EQ(bench.state().blackKeyColor, 0);
}

} // namespace
} // namespace tonvista::chords
