// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/formulatable.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tonvista::chords {
namespace {

using testing::analysedField;
using testing::startedWorkbench;
using testing::tones;

// Checks the tones a ChordWorkbench spells against names written out by hand. Each case starts a
// bench, chooses a root and a formula, and reads the result both from the state's tone slots and
// from the padded text of tonesField. The names belong to the formula as well as the root, so one
// pitch can be G# in one row and Ab in another, and the expected text cannot be worked out from
// pitches alone. The last tests cover building twice and building without a formula.
struct FormulaRow {
    int row;
    const char* formula;
    const char* onC;
    const char* onE;
};

// Each formula's tones for the roots C and E, as the chord reference lists them.
constexpr FormulaRow kRows[] = {
    {0, "maj", "C E G", "E G# B"},
    {1, "m", "C Eb G", "E G B"},
    {2, "5", "C G", "E B"},
    {3, "7", "C E G Bb", "E G# B D"},
    {4, "maj7", "C E G B", "E G# B D#"},
    {5, "m7", "C Eb G Bb", "E G B D"},
    {6, "m/maj7", "C Eb G B", "E G B D#"},
    {7, "sus4", "C F G", "E A B"},
    {8, "sus2", "C D G", "E Gb B"},
    {9, "6", "C E G A", "E G# B C#"},
    {10, "m6", "C D# G A", "E G B C#"},
    {11, "9", "C E G Bb D", "E Ab B D F#"},
    {12, "m9", "C Eb G Bb D", "E G B D F#"},
    {13, "maj9", "C E G B D", "E Ab B D# F#"},
    {14, "m/maj9", "C Eb G B D", "E G B D# F#"},
    {15, "11", "C E G Bb D F", "E Ab B D F# A"},
    {16, "m11", "C Eb G Bb D F", "E G B D F# A"},
    {17, "maj11", "C E G B D F", "E Ab B D# F# A"},
    {18, "m/maj11", "C Eb G B D F", "E G B D# F# A"},
    {19, "13", "C E G Bb D F A", "E Ab B D F# A C#"},
    {20, "m13", "C Eb G Bb D F A", "E G B D F# A C#"},
    {21, "maj13", "C E G B D F A", "E G# B D# F# A C#"},
    {22, "m/maj13", "C Eb G B D F A", "E G B D# F# A C#"},
    {23, "add9", "C E G D", "E G# B F#"},
    {24, "madd9", "C Eb G D", "E G B F#"},
    {25, "6add9", "C E G A D", "E Ab B C# F#"},
    {26, "m6add9", "C Eb G A D", "E G B C# F#"},
    {27, "7add11", "C E G Bb F", "E G# B D A"},
    {28, "maj7add11", "C E G B F", "E G# B D# A"},
    {29, "m7add11", "C Eb G Bb F", "E G B D A"},
    {30, "m/maj7add11", "C Eb G B F", "E G B D# A"},
    {31, "7add6", "C E G A Bb", "E G# B C# D"},
    {32, "maj7add6", "C E G A B", "E G# B C# D#"},
    {33, "m7add6", "C Eb G A Bb", "E G B C# D"},
    {34, "m/maj7add6", "C Eb G A B", "E G B C# D#"},
    {35, "7b5", "C E Gb Bb", "E G# Bb D"},
    {36, "7#5", "C E G# Bb", "E G# C D"},
    {37, "7b9", "C E G Bb Db", "E G# B D F"},
    {38, "7#9", "C E G Bb D#", "E G# B D G"},
    {39, "7#5b9", "C E G# Bb Db", "E G# C D F"},
    {40, "m7b5", "C Eb Gb Bb", "E G Bb D"},
    {41, "m7#5", "C Eb G# Bb", "E G C D"},
    {42, "m7b9", "C Eb G Bb Db", "E G B D F"},
    {43, "9#11", "C E G Bb D F#", "E Ab B D Gb A#"},
    {44, "6sus2", "C D G A", "E F# B C#"},
    {45, "6sus4", "C F G A", "E A B C#"},
    {46, "7sus2", "C D G Bb", "E F# B D"},
    {47, "7sus4", "C F G Bb", "E A B D"},
    {48, "maj7sus2", "C D G B", "E F# B D#"},
    {49, "maj7sus4", "C F G B", "E A B D#"},
    {50, "9sus4", "C F G Bb D", "E A B D F#"},
    {51, "maj9sus4", "C F G B D", "E A B D# F#"},
    {52, "11sus2", "C D G Bb D F", "E Gb B D F# A"},
    {53, "maj11sus2", "C D G B D F", "E Gb B D# F# A"},};

// Splits at any run of whitespace, so padding yields no empty words and the size of the result is
// the number of tones.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

TEST(Analyse, BuildsEveryFormulaOnCAndOnE)
{
    // Ties the table to the formula list: a formula added without a row here fails at once instead
    // of going untested.
    ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(kFormulaCount));
    for (const FormulaRow& expected : kRows) {
        SCOPED_TRACE(expected.formula);
        // Stops at a row whose formula has moved, before its tones are compared with those of
        // another chord.
        ASSERT_EQ(formulas[static_cast<std::size_t>(expected.row)].text, expected.formula);
        // Roots are numbered in semitones above C, so 0 is C and 4 is E.
        for (const auto& [root, result] : {std::pair{0, expected.onC}, std::pair{4, expected.onE}}) {
            // A new bench for each root keeps tones and counts of the previous chord out of this
            // one.
            ChordWorkbench bench = startedWorkbench();
            bench.chooseRoot(root);
            bench.chooseFormula(expected.row);
            EXPECT_EQ(tones(bench), result);
            const std::vector<std::string> names = words(result);
            // Repeated names count separately: 11sus2 on C lists D twice and has six tones, not
            // five.
            EXPECT_EQ(bench.state().toneCount, static_cast<int>(names.size()));
            EXPECT_EQ(bench.tonesField(), analysedField(names));
            for (std::size_t slot = names.size(); slot < kToneSlots; ++slot)
                EXPECT_EQ(bench.state().tones[slot], "");
        }
    }
}

struct RootCase {
    int button;
    bool flat;
    const char* formula;
    const char* expected;
};

TEST(Analyse, SpellsEachToneFromItsOwnTable)
{
    // The third of D is Gb under 9 but F# under 7, so a spelling from one formula cannot be reused
    // for another.
    const RootCase cases[] = {
        {2, false, "9", "D Gb A C E"},
        {2, false, "7", "D F# A C"},
        {2, false, "maj13", "D F# A C# E G B"},
        {0, false, "m6", "C D# G A"},
        {0, false, "m", "C Eb G"},
        {1, true, "maj", "Db F G#"}, // only the root's own name follows the toggle
        {1, false, "maj", "C# F G#"},
        {4, false, "13", "E Ab B D F# A C#"},
        {11, false, "9#11", "B Eb F# A Db F"},
        {11, false, "9", "B Eb F# A C#"},
        {0, false, "11sus2", "C D G Bb D F"}, // the same name twice, both kept
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.expected);
        ChordWorkbench bench = startedWorkbench();
        // Set before the root and formula are chosen, so the toggle is in force when the chord is
        // spelled.
        bench.setFlatDown(c.flat);
        bench.chooseRoot(c.button);
        bench.chooseFormula(formulaIndex(c.formula));
        EXPECT_EQ(tones(bench), c.expected);
    }
}

TEST(Analyse, FillsTheTonesFieldWithTenSlots)
{
    ChordWorkbench bench = startedWorkbench();
    // Each slot writes its name and one space, even when empty. Three tones therefore leave eight
    // spaces after G: its own and seven from the unused slots.
    EXPECT_EQ(bench.tonesField(), "C E G        ");
    // Going from three tones to two shows that the slot no longer used is emptied.
    bench.chooseFormula(formulaIndex("5"));
    EXPECT_EQ(bench.tonesField(), "C G         ");
    bench.chooseRoot(4);
    bench.chooseFormula(formulaIndex("13"));
    EXPECT_EQ(bench.tonesField(), "E Ab B D F# A C#    ");
}

TEST(Analyse, IsRepeatable)
{
    ChordWorkbench bench = startedWorkbench();
    bench.chooseRoot(9);
    bench.chooseFormula(formulaIndex("m7b5"));
    // A copy is needed here: a reference could change with the second build and would then be
    // compared with itself.
    const ChordState before = bench.state();
    const std::string field = bench.tonesField();
    // Nothing is chosen in between, so a build that added to the earlier tones or count instead of
    // starting over would show up below.
    bench.buildChord();
    EXPECT_EQ(bench.state().tones, before.tones);
    EXPECT_EQ(bench.state().toneCount, before.toneCount);
    EXPECT_EQ(bench.state().litKeys, before.litKeys);
    EXPECT_EQ(bench.tonesField(), field);
}

TEST(Analyse, WithNoFormulaSelectedHoldsTheRootAlone)
{
    ChordWorkbench bench = startedWorkbench();
    bench.chooseFormula(formulaIndex("9"));
    // -1 means no formula is selected. The 9 chosen before it filled five slots, so the build has
    // to clear the four above the root.
    bench.setFormulaSelection(-1);
    bench.buildChord();
    EXPECT_EQ(bench.state().tones[0], "C");
    EXPECT_EQ(bench.state().tones[1], "");
    EXPECT_EQ(bench.state().toneCount, 5); // kept from the last formula
    // toneCount does not tell how many slots are filled in this state: it still says 5 while the
    // field shows one name, its space and nine empty slots.
    EXPECT_EQ(bench.tonesField(), "C          ");
}

} // namespace
} // namespace tonvista::chords
