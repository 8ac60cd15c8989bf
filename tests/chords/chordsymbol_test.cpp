// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordspelling.h"
#include "chords/symbols/chordsymbol.h"
#include "chords/theory/chordtypes.h"
#include "chords/finder/findersession.h"
#include "chords/keyboard/keyboardpicture.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

using testing::forEveryChord;

std::string joined(const ToneSlots& tones, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? " " : "") + tones[std::size_t(i)];
    return text;
}

SymbolChord read(const std::string& symbol)
{
    const SymbolReading reading = readChordSymbol(symbol);
    EXPECT_TRUE(reading.ok()) << (reading.ok() ? "" : describeSymbolError(symbol, reading.error()));
    return reading.ok() ? reading.chord() : SymbolChord{};
}

// Each symbol's tones as harmony spells them, degree by degree from the root (or from the bass
// the slash puts lowest), and its canonical name.
TEST(ChordSymbol, SpellsEachDegreeOnItsLetter)
{
    struct Case {
        const char* symbol;
        const char* name;
        const char* theory;
    };
    const Case cases[] = {
        {"C", "C", "C E G"},
        {"Cm", "Cm", "C Eb G"},
        {"Cdim", "Cdim", "C Eb Gb"},
        {"C°", "Cdim", "C Eb Gb"},
        {"Caug", "Caug", "C E G#"},
        {"C+", "Caug", "C E G#"},
        {"C°7", "C°7", "C Eb Gb Bbb"},
        {"Cdim7", "C°7", "C Eb Gb Bbb"},
        {"Gbm", "Gbm", "Gb Bbb Db"},
        {"Cbmaj7", "Cbmaj7", "Cb Eb Gb Bb"},
        {"C#m7b5", "C#m7b5", "C# E G B"},
        {"Bø", "Bm7b5", "B D F A"},
        {"Abø9", "Abm9b5", "Ab Cb Ebb Gb Bb"},
        {"F#7(#9)", "F#7#9", "F# A# C# E G##"},
        {"Bbadd9", "Bbadd9", "Bb D F C"},
        {"Dm/C", "Dm/C", "C D F A"},
        {"Ebm7b5/Bb", "Ebm7b5/Bb", "Bb Eb Gb Bbb Db"},
        {"C/E", "C/E", "E G C"},
        {"Bmaj7/D#", "Bmaj7/D#", "D# F# A# B"},
        {"E13", "E13", "E G# B D F# A C#"},
        {"A13b9", "A13b9", "A C# E G Bb D F#"},
        {"F13#11", "F13#11", "F A C Eb G B D"},
        {"C13no11", "C13no11", "C E G Bb D A"},
        {"C7#9b13", "C7#9b13", "C E G Bb D# Ab"},
        {"C7b13", "C7b13", "C E G Bb Ab"},
        {"D9b5", "D9b5", "D F# Ab C E"},
        {"D9#5", "D9#5", "D F# A# C E"},
        {"C7(b9,#11)", "C7b9#11", "C E G Bb Db F#"},
        {"C7b5#9", "C7b5#9", "C E Gb Bb D#"},
        {"C7#9#5", "C7#5#9", "C E G# Bb D#"},
        {"Cadd11", "Cadd11", "C E G F"},
        {"Cmadd11", "Cmadd11", "C Eb G F"},
        {"C7sus4b9", "C7sus4b9", "C F G Bb Db"},
        {"C7sus", "C7sus4", "C F G Bb"},
        {"C5", "C5", "C G"},
        {"C(no3)", "C5", "C G"},
        {"C5add9", "C5add9", "C G D"},
        {"Cadd2", "Cadd2", "C D E G"},
        {"C7no3", "C7no3", "C G Bb"},
        {"C7no5", "C7no5", "C E Bb"},
        {"C6/9", "C6add9", "C E G A D"},
        {"Cm69", "Cm6add9", "C Eb G A D"},
        {"Cm(maj7)", "Cm/maj7", "C Eb G B"},
        {"C-Δ7", "Cm/maj7", "C Eb G B"},
        {"CΔ", "Cmaj7", "C E G B"},
        {"CM7", "Cmaj7", "C E G B"},
        {"Cma9", "Cmaj9", "C E G B D"},
        {"CM", "C", "C E G"},
        {"C-7", "Cm7", "C Eb G Bb"},
        {"Cmi7", "Cm7", "C Eb G Bb"},
        {"C+7", "C7#5", "C E G# Bb"},
        {"C+maj7", "Cmaj7#5", "C E G# B"},
        {"Cmaj7#11", "Cmaj7#11", "C E G B F#"},
        {"C\u266Fm7", "C#m7", "C# E G# B"},
        {"E\u266Dmaj7", "Ebmaj7", "Eb G Bb D"},
        {"G11", "G11", "G B D F A C"},
        {"C9sus4", "C9sus4", "C F G Bb D"},
        {"C11sus2", "C11sus2", "C D G Bb D F"},
        {"C7(13)", "C7(13)", "C E G Bb A"},
        {"Gb7b9#5", "Gb7#5b9", "Gb Bb D Fb Abb"},
        {"C/C", "C", "C E G"},
        {"CMAJ7", "Cmaj7", "C E G B"},
        {"CMin7", "Cm7", "C Eb G Bb"},
        {"CSus4", "Csus4", "C F G"},
        {"CAdd9", "Cadd9", "C E G D"},
        {"CDim7", "C\u00B07", "C Eb Gb Bbb"},
        {"C7No5", "C7no5", "C E Bb"},
        {"Am7/G", "Am7/G", "G A C E"},
        {"Fmaj7/Gb", "Fmaj7/Gb", "Gb F A C E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const SymbolChord chord = read(c.symbol);
        EXPECT_EQ(chord.name, c.name);
        EXPECT_EQ(joined(chord.theoryTones, chord.toneCount), c.theory);
    }
}

TEST(ChordSymbol, SpellsTheTableWayAndLightsAndPlaysAsTheWindowDoes)
{
    const SymbolChord dim7 = read("Db°7");
    EXPECT_EQ(joined(dim7.tableTones, dim7.toneCount), "Db E G Bb");
    EXPECT_EQ(joined(dim7.theoryTones, dim7.toneCount), "Db Fb Abb Cbb");
    EXPECT_EQ(litKeyIndices(dim7.keys), (std::vector<int>{1, 4, 7, 10}));
    EXPECT_EQ(dim7.type, chordTypeIndex("°7"));
    EXPECT_EQ(dim7.formula, -1);

    // A slash bass lights the window from the bass; an added bass below the chord.
    const SymbolChord dmOverC = read("Dm/C");
    EXPECT_EQ(dmOverC.root, "D");
    EXPECT_EQ(dmOverC.bass, "C");
    EXPECT_EQ(dmOverC.inversion, -1);
    EXPECT_EQ(dmOverC.formula, formulaIndex("m"));
    EXPECT_EQ(litKeyIndices(dmOverC.keys), (std::vector<int>{0, 2, 5, 9}));
    EXPECT_EQ(dmOverC.block, "C4,D4,F4,A4,");
    EXPECT_EQ(dmOverC.arpeggio, "C4,20;D4,20;F4,20;A4,20;");

    const SymbolChord cOverG = read("C/G");
    EXPECT_EQ(cOverG.inversion, 2);
    EXPECT_EQ(joined(cOverG.tableTones, cOverG.toneCount), "G C E");
    EXPECT_EQ(litKeyIndices(cOverG.keys), (std::vector<int>{7, 12, 16}));

    // Roots the tables do not hold are drawn on their keys.
    const SymbolChord cb = read("Cb");
    EXPECT_EQ(joined(cb.tableTones, cb.toneCount), "B D# F#");
    EXPECT_EQ(litKeyIndices(cb.keys), (std::vector<int>{11, 15, 18}));
}

// The symbol of every formula on every root gives the workbench's chord exactly: its tones,
// its name and its lit keys. Every row of both tables, by its canonical name or any alias,
// reads back as that row with the same keys.
TEST(ChordSymbol, ReadsEveryRowOfBothTablesBackOnEveryRoot)
{
    forEveryChord([](ChordWorkbench& bench, int, bool, int row) {
        const std::string symbol = bench.state().rootName + std::string(formulas[std::size_t(row)].text);
        SCOPED_TRACE(symbol);
        const SymbolChord chord = read(symbol);
        EXPECT_EQ(chord.type, row);
        EXPECT_EQ(chord.formula, row);
        EXPECT_EQ(chord.name, bench.chordName());
        EXPECT_EQ(chord.tableTones, bench.state().tones);
        EXPECT_EQ(chord.keys, bench.state().litKeys);
    });

    const char* const roots[] = {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#",
                                 "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};
    for (int row = 0; row < kChordTypeCount; ++row) {
        const ChordType& type = chordtypes[std::size_t(row)];
        for (const char* root : roots) {
            const SymbolChord canonical = read(root + std::string(type.name));
            SCOPED_TRACE(canonical.name);
            EXPECT_EQ(canonical.type, row);
            EXPECT_EQ(canonical.toneCount, type.toneCount);
            EXPECT_EQ(canonical.tableTones, spellChord(root, type));
            EXPECT_EQ(canonical.keys, lightKeys(root, spellChord(root, type)));
            const SymbolChord again = read(canonical.name);
            EXPECT_EQ(again.type, row);
            EXPECT_EQ(again.name, canonical.name);
            EXPECT_EQ(again.keys, canonical.keys);
            for (const std::string_view alias : aliasList(type)) {
                SCOPED_TRACE(std::string(alias));
                const SymbolChord aliased = read(root + std::string(alias));
                EXPECT_EQ(aliased.type, row);
                EXPECT_EQ(aliased.name, canonical.name);
                EXPECT_EQ(aliased.keys, canonical.keys);
            }
        }
    }
}

TEST(ChordSymbol, PointsAtTheFirstCharacterItCannotRead)
{
    struct Case {
        const char* symbol;
        const char* error;
        std::size_t position;
    };
    const Case cases[] = {
        {"Cmaj7#12", "Cmaj7#12: no such extension at #12", 5},
        {"", ": no root A to G at the end", 0},
        {"H7", "H7: no root A to G at H7", 0},
        {"cm", "cm: no root A to G at cm", 0},
        {"C2", "C2: no such extension at 2", 1},
        {"C8", "C8: no such extension at 8", 1},
        {"Cm5", "Cm5: no such extension at 5", 2},
        {"C7b9b9", "C7b9b9: the 9th is altered twice at b9", 4},
        {"C7b", "C7b: no such extension at b", 2},
        {"C7#13", "C7#13: no such extension at #13", 2},
        {"C7x", "C7x: cannot read at x", 2},
        {"C7 ", "C7 : cannot read at  ", 2},
        {"Cadd", "Cadd: add needs a degree at the end", 4},
        {"Cadd8", "Cadd8: no such degree to add at add8", 1},
        {"C9add9", "C9add9: the 9th is in the chord already at add9", 2},
        {"Cno9", "Cno9: no 9th to leave out at no9", 1},
        {"Cno4", "Cno4: no such degree to leave out at no4", 1},
        {"Cmsus4", "Cmsus4: sus replaces a major third, and this chord's is minor at sus4", 2},
        {"C5sus4", "C5sus4: no third to replace at sus4", 2},
        {"Csus3", "Csus3: no such suspension at sus3", 1},
        {"C/", "C/: no bass note after / at the end", 2},
        {"C/H", "C/H: no such bass note at H", 2},
        {"C/E7", "C/E7: cannot read at 7", 3},
        {"Cm7(b5", "Cm7(b5: ( is not closed at (b5", 3},
        {"C7)", "C7): ) without ( at )", 2},
        {"C7((b9))", "C7((b9)): ( inside ( at (b9))", 3},
        {"C7,b9", "C7,b9: a comma only between parentheses at ,b9", 2},
        {"C79", "C79: no such extension at 79", 1},
        {"Cmaj", "", 0},
        {"C(b5/G", "C(b5/G: ( is not closed at /G", 4},
        {"Cno3no5", "Cno3no5: a chord needs a second tone at the end", 7},
        {"C13add#9", "C13add#9: the 9th is in the chord already at add#9", 3},
        {"C13#11add2", "C13#11add2: more than seven tones at add2", 6},
        {"Cm(maj", "Cm(maj: no such extension at the end", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const SymbolReading reading = readChordSymbol(c.symbol);
        if (*c.error == '\0') {
            EXPECT_TRUE(reading.ok());
            continue;
        }
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(describeSymbolError(c.symbol, reading.error()), c.error);
        EXPECT_EQ(reading.error().position, c.position);
    }
}

} // namespace
} // namespace tonvista::chords
