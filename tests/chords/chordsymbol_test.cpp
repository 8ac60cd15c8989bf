// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordspelling.h"
#include "chords/symbols/chordsymbol.h"
#include "chords/theory/chordtypes.h"
#include "chords/finder/findersession.h"
#include "chords/keyboard/keyboardpicture.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

using testing::forEveryChord;

// Reading a chord symbol is tested from text to sound and back. Long tables give a symbol with its
// expected name, pitches, bass and harmonic spelling, and each canonical name is read again to
// show that it means the same chord. Other tests hold the reader against the workbench and the
// type tables, on every root those tables name, and against the message and position it reports
// for text it refuses. The helpers turn tones and lit keys into short strings, so a failed
// comparison shows both chords in full.
std::string joined(const ToneSlots& tones, int count)
{
    std::string text;
    // The count comes from the chord, so an empty slot within it would show up as a missing name
    // between spaces and fail the comparison instead of quietly ending the text.
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? " " : "") + tones[std::size_t(i)];
    return text;
}

SymbolChord read(const std::string& symbol)
{
    const auto reading = readChordSymbol(symbol);
    // The reason is asked for only when the reading failed; the failure then shows the reader's
    // own message and the place it points at.
    EXPECT_TRUE(reading.ok()) << (reading.ok() ? "" : describeSymbolError(symbol, reading.reason()));
    // A failed reading gives a blank chord, so the caller's comparisons still run and the other
    // rows of its table are still tried.
    return reading.ok() ? reading.value() : SymbolChord{};
}

// The pitch classes a chord lights (0 = C, rising), whichever octave each key lies in.
std::string pitchClasses(const LitKeys& keys)
{
    // The set sorts the pitches and merges octaves: keys 7, 12 and 16 of C/G become 0 4 7, the
    // same as plain C. Inversions therefore look alike here, and it is the bass and the spelling
    // that tell them apart.
    std::set<int> pitches;
    for (std::size_t key = 0; key < keys.size(); ++key)
        if (keys[key])
            pitches.insert(int(key % 12));
    std::string text;
    for (const int pitch : pitches)
        text += (text.empty() ? "" : " ") + std::to_string(pitch);
    return text;
}

// Each symbol as written, its canonical name, the pitch classes it lights, its bass and its tones
// as harmony spells them, degree by degree from the root (or from the bass the slash puts lowest).
TEST(ChordSymbol, ReadsEachSymbolAsLeadSheetsMeanIt)
{
    // Pitches are listed rising from C, while the theory column keeps the order of the chord:
    // A13b9 lights 1 4 6 7 9 10 but is spelled A C# E G Bb F#. A new row has to follow both
    // orders, since the columns are compared as plain text.
    struct Case {
        const char* symbol;
        const char* name;
        const char* pitches;
        const char* bass;
        const char* theory;
    };
    // The name column shows what the reader evens out. Alterations are put in order, so C7#9#5
    // becomes C7#5#9; a bass equal to the root is dropped, so C/C becomes C; spaces and capitals
    // go, so G#MI7(add 11, omit 5) becomes G#mi7(add11,omit5). A bass inside the chord turns the
    // tones round, as C/E gives E G C, while a foreign bass is put in front, as Dm/C gives C D F
    // A. C13 has no pitch 5, and C13(11) brings it back.
    const Case cases[] = {
        {"C", "C", "0 4 7", "C", "C E G"},
        {"Cm", "Cm", "0 3 7", "C", "C Eb G"},
        {"Cdim", "Cdim", "0 3 6", "C", "C Eb Gb"},
        {"C°", "Cdim", "0 3 6", "C", "C Eb Gb"},
        {"Caug", "Caug", "0 4 8", "C", "C E G#"},
        {"C+", "Caug", "0 4 8", "C", "C E G#"},
        {"C°7", "C°7", "0 3 6 9", "C", "C Eb Gb Bbb"},
        {"Cdim7", "C°7", "0 3 6 9", "C", "C Eb Gb Bbb"},
        {"Gbm", "Gbm", "1 6 9", "Gb", "Gb Bbb Db"},
        {"Cbmaj7", "Cbmaj7", "3 6 10 11", "Cb", "Cb Eb Gb Bb"},
        {"C#m7b5", "C#m7b5", "1 4 7 11", "C#", "C# E G B"},
        {"Bø", "Bm7b5", "2 5 9 11", "B", "B D F A"},
        {"Abø9", "Abm9b5", "2 6 8 10 11", "Ab", "Ab Cb Ebb Gb Bb"},
        {"F#7(#9)", "F#7#9", "1 4 6 9 10", "F#", "F# A# C# E G##"},
        {"Bbadd9", "Bbadd9", "0 2 5 10", "Bb", "Bb D F C"},
        {"Dm/C", "Dm/C", "0 2 5 9", "C", "C D F A"},
        {"Ebm7b5/Bb", "Ebm7b5/Bb", "1 3 6 9 10", "Bb", "Bb Eb Gb Bbb Db"},
        {"C/E", "C/E", "0 4 7", "E", "E G C"},
        {"Bmaj7/D#", "Bmaj7/D#", "3 6 10 11", "D#", "D# F# A# B"},
        {"E13", "E13", "1 2 4 6 8 11", "E", "E G# B D F# C#"},
        {"A13b9", "A13b9", "1 4 6 7 9 10", "A", "A C# E G Bb F#"},
        {"F13#11", "F13#11", "0 2 3 5 7 9 11", "F", "F A C Eb G B D"},
        {"C13no11", "C13", "0 2 4 7 9 10", "C", "C E G Bb D A"},
        {"C7#9b13", "C7#9b13", "0 3 4 8 10", "C", "C E Bb D# Ab"},
        {"C7b13", "C7b13", "0 4 8 10", "C", "C E Bb Ab"},
        {"D9b5", "D9b5", "0 2 4 6 8", "D", "D F# Ab C E"},
        {"D9#5", "D9#5", "0 2 4 6 10", "D", "D F# A# C E"},
        {"C7(b9,#11)", "C7b9#11", "0 1 4 6 7 10", "C", "C E G Bb Db F#"},
        {"C7b5#9", "C7b5#9", "0 3 4 6 10", "C", "C E Gb Bb D#"},
        {"C7#9#5", "C7#5#9", "0 3 4 8 10", "C", "C E G# Bb D#"},
        {"Cadd11", "Cadd11", "0 4 5 7", "C", "C E G F"},
        {"Cmadd11", "Cmadd11", "0 3 5 7", "C", "C Eb G F"},
        {"C7sus4b9", "C7sus4b9", "0 1 5 7 10", "C", "C F G Bb Db"},
        {"C7sus", "C7sus4", "0 5 7 10", "C", "C F G Bb"},
        {"C5", "C5", "0 7", "C", "C G"},
        {"C(no3)", "C5", "0 7", "C", "C G"},
        {"C5add9", "C5add9", "0 2 7", "C", "C G D"},
        {"Cadd2", "Cadd2", "0 2 4 7", "C", "C D E G"},
        {"C7no3", "C7no3", "0 7 10", "C", "C G Bb"},
        {"C7no5", "C7no5", "0 4 10", "C", "C E Bb"},
        {"C6/9", "C6add9", "0 2 4 7 9", "C", "C E G A D"},
        {"Cm69", "Cm6add9", "0 2 3 7 9", "C", "C Eb G A D"},
        {"Cm(maj7)", "Cm(maj7)", "0 3 7 11", "C", "C Eb G B"},
        {"C-Δ7", "Cm(maj7)", "0 3 7 11", "C", "C Eb G B"},
        {"CΔ", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"CM7", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"Cma9", "Cmaj9", "0 2 4 7 11", "C", "C E G B D"},
        {"CM", "C", "0 4 7", "C", "C E G"},
        {"C-7", "Cm7", "0 3 7 10", "C", "C Eb G Bb"},
        {"Cmi7", "Cm7", "0 3 7 10", "C", "C Eb G Bb"},
        {"C+7", "C7#5", "0 4 8 10", "C", "C E G# Bb"},
        {"C+maj7", "Cmaj7#5", "0 4 8 11", "C", "C E G# B"},
        {"Cmaj7#11", "Cmaj7#11", "0 4 6 7 11", "C", "C E G B F#"},
        {"G11", "G11", "0 2 5 7 9", "G", "G D F A C"},
        {"C9sus4", "C9sus4", "0 2 5 7 10", "C", "C F G Bb D"},
        {"C11sus2", "C11sus2", "0 2 5 7 10", "C", "C D G Bb D F"},
        {"C7(13)", "C7(13)", "0 4 7 9 10", "C", "C E G Bb A"},
        {"Gb7b9#5", "Gb7#5b9", "2 4 6 7 10", "Gb", "Gb Bb D Fb Abb"},
        {"C/C", "C", "0 4 7", "C", "C E G"},
        {"CMAJ7", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"CMin7", "Cm7", "0 3 7 10", "C", "C Eb G Bb"},
        {"CSus4", "Csus4", "0 5 7", "C", "C F G"},
        {"CAdd9", "Cadd9", "0 2 4 7", "C", "C E G D"},
        {"CDim7", "C°7", "0 3 6 9", "C", "C Eb Gb Bbb"},
        {"C7No5", "C7no5", "0 4 10", "C", "C E Bb"},
        {"Am7/G", "Am7/G", "0 4 7 9", "G", "G A C E"},
        {"Fmaj7/Gb", "Fmaj7/Gb", "0 4 5 6 9", "Gb", "Gb F A C E"},
        // As lead sheets, iReal Pro and the Real Books write them; the 13th leaves the 11th out, the
        // dominant 11th the 3rd, a b13 the 5th.
        {"C7alt", "C7alt", "0 1 3 4 6 8 10", "C", "C E Bb Db D# F# Ab"},
        {"Calt", "C7alt", "0 1 3 4 6 8 10", "C", "C E Bb Db D# F# Ab"},
        {"C7alt.", "C7alt", "0 1 3 4 6 8 10", "C", "C E Bb Db D# F# Ab"},
        {"Caltered", "C7alt", "0 1 3 4 6 8 10", "C", "C E Bb Db D# F# Ab"},
        {"C7b9#9", "C7b9#9", "0 1 3 4 7 10", "C", "C E G Bb Db D#"},
        {"C7(b9,#9)", "C7b9#9", "0 1 3 4 7 10", "C", "C E G Bb Db D#"},
        {"C7(b9, #9)", "C7b9#9", "0 1 3 4 7 10", "C", "C E G Bb Db D#"},
        {"C7( b9 , #11 )", "C7b9#11", "0 1 4 6 7 10", "C", "C E G Bb Db F#"},
        {"C7(\u266F 11)", "C7#11", "0 4 6 7 10", "C", "C E G Bb F#"},
        {"C7(b9, #11)", "C7b9#11", "0 1 4 6 7 10", "C", "C E G Bb Db F#"},
        {"C^7", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"C^", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"C-^7", "Cm(maj7)", "0 3 7 11", "C", "C Eb G B"},
        {"Ch7", "Cm7b5", "0 3 6 10", "C", "C Eb Gb Bb"},
        {"Ch", "Cm7b5", "0 3 6 10", "C", "C Eb Gb Bb"},
        {"C7+", "C7#5", "0 4 8 10", "C", "C E G# Bb"},
        {"C9+", "C9#5", "0 2 4 8 10", "C", "C E G# Bb D"},
        {"C7aug", "C7#5", "0 4 8 10", "C", "C E G# Bb"},
        {"Cmb6", "Cmb6", "0 3 7 8", "C", "C Eb G Ab"},
        {"C-b6", "Cmb6", "0 3 7 8", "C", "C Eb G Ab"},
        {"C7b6", "C7b6", "0 4 7 8 10", "C", "C E G Ab Bb"},
        {"C7#4", "C7#11", "0 4 6 7 10", "C", "C E G Bb F#"},
        {"C2", "Cadd9", "0 2 4 7", "C", "C E G D"},
        {"Cm2", "Cmadd9", "0 2 3 7", "C", "C Eb G D"},
        {"Csus2sus4", "Csus2sus4", "0 2 5 7", "C", "C D F G"},
        {"Csus24", "Csus2sus4", "0 2 5 7", "C", "C D F G"},
        {"Csus2", "Csus2", "0 2 7", "C", "C D G"},
        {"CMA7", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"CMI7", "Cm7", "0 3 7 10", "C", "C Eb G Bb"},
        {"CMa7", "Cmaj7", "0 4 7 11", "C", "C E G B"},
        {"Cmi", "Cm", "0 3 7", "C", "C Eb G"},
        {"CMIN", "Cm", "0 3 7", "C", "C Eb G"},
        {"CMaj9", "Cmaj9", "0 2 4 7 11", "C", "C E G B D"},
        {"CmiMa7", "Cm(maj7)", "0 3 7 11", "C", "C Eb G B"},
        {"CmiM9(add13)", "CmiM9(add13)", "0 2 3 7 9 11", "C", "C Eb G B D A"},
        {"CMI(MA7)", "Cm(maj7)", "0 3 7 11", "C", "C Eb G B"},
        {"C#MA7SUS(b5)", "C#ma7sus(b5)", "0 1 6 7", "C#", "C# F# G B#"},
        {"CMA9(#11)", "Cmaj9#11", "0 2 4 6 7 11", "C", "C E G B D F#"},
        {"CMI7(omit 5)", "Cm7no5", "0 3 10", "C", "C Eb Bb"},
        {"C7SUS", "C7sus4", "0 5 7 10", "C", "C F G Bb"},
        {"C7(omit 3)", "C7no3", "0 7 10", "C", "C G Bb"},
        {"C(add 9,omit 3)", "C(add9,omit3)", "0 2 7", "C", "C G D"},
        {"G#MI7(add 11, omit 5)", "G#mi7(add11,omit5)", "1 6 8 11", "G#", "G# B F# C#"},
        {"D#7/F##", "D#7/F##", "1 3 7 10", "F##", "F## A# C# D#"},
        {"Gbm/Bbb", "Gbm/Bbb", "1 6 9", "Bbb", "Bbb Db Gb"},
        {"C13", "C13", "0 2 4 7 9 10", "C", "C E G Bb D A"},
        {"G13", "G13", "2 4 5 7 9 11", "G", "G B D F A E"},
        {"Cmaj13", "Cmaj13", "0 2 4 7 9 11", "C", "C E G B D A"},
        {"C13(11)", "C13(11)", "0 2 4 5 7 9 10", "C", "C E G Bb D F A"},
        {"C13add11", "C13(11)", "0 2 4 5 7 9 10", "C", "C E G Bb D F A"},
        {"C11", "C11", "0 2 5 7 10", "C", "C G Bb D F"},
        {"Cm11", "Cm11", "0 2 3 5 7 10", "C", "C Eb G Bb D F"},
        {"Cmaj11", "Cmaj11", "0 2 4 5 7 11", "C", "C E G B D F"},
        {"C9(11)", "C9(11)", "0 2 4 5 7 10", "C", "C E G Bb D F"},
        {"C11b9", "C11b9", "0 1 5 7 10", "C", "C G Bb Db F"},
        {"C7b13", "C7b13", "0 4 8 10", "C", "C E Bb Ab"},
        {"C9b13", "C9b13", "0 2 4 8 10", "C", "C E Bb D Ab"},
        {"C7#9b13", "C7#9b13", "0 3 4 8 10", "C", "C E Bb D# Ab"},
        {"C7b9b13", "C7b9b13", "0 1 4 8 10", "C", "C E Bb Db Ab"},
        {"C7(#11,b13)", "C7(#11,b13)", "0 4 6 8 10", "C", "C E Bb F# Ab"},
        {"Cdom", "C7", "0 4 7 10", "C", "C E G Bb"},
        {"Cdom9", "C9", "0 2 4 7 10", "C", "C E G Bb D"},
        {"Cmaj#11", "Cmaj7#11", "0 4 6 7 11", "C", "C E G B F#"},
        {"CΔ#11", "Cmaj7#11", "0 4 6 7 11", "C", "C E G B F#"},
        {"CMA( b9+)", "Cma(b9+)", "0 1 4 8 11", "C", "C E G# B Db"}, // the space changes nothing
        {"C+add#9b9", "C+add#9b9", "0 1 3 4 8", "C", "C E G# Db D#"},
        {"C13sus", "C13sus4", "0 2 5 7 9 10", "C", "C F G Bb D A"},
        {"C11sus4", "C11", "0 2 5 7 10", "C", "C G Bb D F"},
        {"Cdim7(add ma7)", "Cdim7(addma7)", "0 3 6 9 11", "C", "C Eb Gb Bbb B"},
        {"Co7M7", "Co7M7", "0 3 6 9 11", "C", "C Eb Gb Bbb B"},
        {"C°7(add MA7)", "C°7(addma7)", "0 3 6 9 11", "C", "C Eb Gb Bbb B"},
        {"C6(b9)", "C6(b9)", "0 1 4 7 9", "C", "C E G A Db"},
        {"C7(b5,#5)", "C7(b5,#5)", "0 4 6 8 10", "C", "C E Gb G# Bb"},
        {"C-5", "C-5", "0 4 6", "C", "C E Gb"},
        {"C+5", "Caug", "0 4 8", "C", "C E G#"},
        {"C67", "C7add6", "0 4 7 9 10", "C", "C E G A Bb"},
        {"Cdim.", "Cdim", "0 3 6", "C", "C Eb Gb"},
        {"C7sus(b9)", "C7sus4b9", "0 1 5 7 10", "C", "C F G Bb Db"},
        {"C7susadd3", "C7susadd3", "0 4 5 7 10", "C", "C E F G Bb"},
        {"F#7SUS(add 3)", "F#7sus(add3)", "1 4 6 10 11", "F#", "F# A# B C# E"},
        {"Bb(add 9,add b13)", "Bb(add9,addb13)", "0 2 6 10", "Bb", "Bb D C Gb"},
        {"A+(add b9,add #9)", "A+(addb9,add#9)", "0 1 5 9 10", "A", "A C# E# Bb B#"},
        {"C69(#11)", "C6/9#11", "0 2 4 6 7 9", "C", "C E G A D F#"},
        {"Cma13(#11)", "Cmaj13#11", "0 2 4 6 7 9 11", "C", "C E G B D F# A"},
        {"C\u266Fm7", "C#m7", "1 4 8 11", "C#", "C# E G# B"},
        {"E\u266Dmaj7", "Ebmaj7", "2 3 7 10", "Eb", "Eb G Bb D"},
        {"C11b9", "C11b9", "0 1 5 7 10", "C", "C G Bb Db F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const SymbolChord chord = read(c.symbol);
        EXPECT_EQ(chord.name, c.name);
        // Only pitch classes are compared at this point, so the table need not say in which octave
        // a tone lies. Exact keys are checked further down and in the tests that follow.
        EXPECT_EQ(pitchClasses(chord.keys), c.pitches);
        EXPECT_EQ(chord.bass, c.bass);
        // Seven tones are the most a symbol may name, and toneCount says how many slots this chord
        // uses.
        EXPECT_EQ(joined(chord.theoryTones, chord.toneCount), c.theory);
        // Every tone on a key of its own: as many keys lit as tones named (but where the formula
        // list itself names a tone twice, as its 11sus2 does the D).
        if (chord.formula < 0) {
            // A negative formula means that the chord is no row of the formula list. C°7 is such a
            // chord, and its C Eb Gb Bbb must light four separate keys.
            EXPECT_EQ(int(litKeyIndices(chord.keys).size()), chord.toneCount);
        }
        // The canonical name reads back as the same chord.
        const SymbolChord again = read(chord.name);
        // Reading a canonical name must not change it again, or two spellings of one chord could
        // end under different names. The keys are compared octave by octave this time, which is
        // stricter than the pitch classes above.
        EXPECT_EQ(again.name, chord.name);
        EXPECT_EQ(again.keys, chord.keys);
    }
}

TEST(ChordSymbol, SpellsTheTableWayAndLightsAndPlaysAsTheWindowDoes)
{
    // One chord carries two spellings for the same keys. The table names each key simply, as Db E
    // G Bb; harmony gives each degree its own letter, as Db Fb Abb Cbb. Both stand for keys 1, 4,
    // 7 and 10.
    const SymbolChord dim7 = read("Db°7");
    EXPECT_EQ(joined(dim7.tableTones, dim7.toneCount), "Db E G Bb");
    EXPECT_EQ(joined(dim7.theoryTones, dim7.toneCount), "Db Fb Abb Cbb");
    EXPECT_EQ(litKeyIndices(dim7.keys), (std::vector<int>{1, 4, 7, 10}));
    // Types and formulas are counted separately: the type table has a row for the diminished
    // seventh, while the formula list has none, which is what -1 says.
    EXPECT_EQ(dim7.type, chordTypeIndex("°7"));
    EXPECT_EQ(dim7.formula, -1);

    // A slash bass lights the window from the bass; an added bass below the chord.
    const SymbolChord dmOverC = read("Dm/C");
    EXPECT_EQ(dmOverC.root, "D");
    EXPECT_EQ(dmOverC.bass, "C");
    // C is no tone of D minor, so there is no inversion to number. The formula is still that of
    // the plain minor chord, because the slash changes the bass and not the chord above it.
    EXPECT_EQ(dmOverC.inversion, -1);
    EXPECT_EQ(dmOverC.formula, formulaIndex("m"));
    EXPECT_EQ(litKeyIndices(dmOverC.keys), (std::vector<int>{0, 2, 5, 9}));
    // Key 0 sounds as C4, and the notes are listed from the lowest key up. The block form closes
    // each note with a comma, the arpeggio form with a semicolon, the last note included.
    EXPECT_EQ(dmOverC.block, "C4,D4,F4,A4,");
    EXPECT_EQ(dmOverC.arpeggio, "C4,20;D4,20;F4,20;A4,20;");

    const SymbolChord cOverG = read("C/G");
    // Inversions count the tone in the bass from the root: 0 is the root, 1 the third and 2 the
    // fifth, so a G under C major is 2.
    EXPECT_EQ(cOverG.inversion, 2);
    EXPECT_EQ(joined(cOverG.tableTones, cOverG.toneCount), "G C E");
    // The keys climb from the bass. C and E would lie below G in the same octave, so each moves up
    // by twelve, from 0 to 12 and from 4 to 16.
    EXPECT_EQ(litKeyIndices(cOverG.keys), (std::vector<int>{7, 12, 16}));

    // Roots the tables do not hold are drawn on their keys.
    const SymbolChord cb = read("Cb");
    // The tables call this key B, so the tones take the names of B major and the keys start at 11.
    // The harmonic spelling does keep Cb as the root, as Cbmaj7 shows in the table further up.
    EXPECT_EQ(joined(cb.tableTones, cb.toneCount), "B D# F#");
    EXPECT_EQ(litKeyIndices(cb.keys), (std::vector<int>{11, 15, 18}));
}

// The symbol of every formula on every root gives the workbench's chord exactly: its tones and
// its lit keys, under the formula's symbol name (the list's text where that reads as the formula).
// The list's 11, 13 and maj13 stack the 11th, and the 3rd of 11, as lead sheets do not: their texts
// read as the lead-sheet chords, with no formula chosen. Every row of both tables, by its symbol
// name or any alias, reads back as that row with the same keys.
TEST(ChordSymbol, ReadsEveryRowOfBothTablesBackOnEveryRoot)
{
    // The workbench has the chord chosen by the time the callback runs, so its state serves as the
    // expected result. The two unnamed arguments are not needed, since the root's name is taken
    // from that state.
    forEveryChord([](ChordWorkbench& bench, int, bool, int row) {
        const std::string root = bench.state().rootName;
        const std::string symbol = root + std::string(symbolSuffix(row));
        SCOPED_TRACE(symbol);
        const SymbolChord chord = read(symbol);
        EXPECT_EQ(chord.type, row);
        // The same number has to fit both type and formula, so the type table must begin with the
        // formulas in their own order. A type inserted among them would shift every later row and
        // fail here.
        EXPECT_EQ(chord.formula, row);
        EXPECT_EQ(chord.name, symbol);
        // Tones and keys must match slot by slot and octave by octave, not just in pitch, so the
        // reader and the workbench draw the same picture.
        EXPECT_EQ(chord.tableTones, bench.state().tones);
        EXPECT_EQ(chord.keys, bench.state().litKeys);

        const std::string_view text = formulas[std::size_t(row)].text;
        const bool leadSheetsMeanAnother = text == "11" || text == "13" || text == "maj13";
        const SymbolChord asText = read(root + std::string(text));
        // For 11, 13 and maj13 the reader still finds a type, but one of the rows that come after
        // the formulas. That is why the type is compared with kFormulaCount next, while the
        // formula must be -1.
        EXPECT_EQ(asText.formula, leadSheetsMeanAnother ? -1 : row);
        EXPECT_EQ(asText.type >= kFormulaCount, leadSheetsMeanAnother);
    });

    // These seventeen names are the seven naturals with five sharps and five flats. A root such as
    // Cb does not belong in the list: the tones are compared with spellChord on the very same
    // root, and the reader spells Cb with the table names of B.
    const char* const roots[] = {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#",
                                 "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};
    // The loop runs to kChordTypeCount, so a row added to the table is tested on all roots without
    // any change here.
    for (int row = 0; row < kChordTypeCount; ++row) {
        const ChordType& type = chordtypes[std::size_t(row)];
        for (const char* root : roots) {
            const SymbolChord canonical = read(root + std::string(type.symbol));
            SCOPED_TRACE(canonical.name);
            EXPECT_EQ(canonical.type, row);
            EXPECT_EQ(canonical.toneCount, type.toneCount);
            // The expected tones and keys are made straight from the table row, without the
            // reader. Together with the type check this shows that the symbol led to the right row
            // and that nothing was changed on the way.
            EXPECT_EQ(canonical.tableTones, spellChord(root, type));
            EXPECT_EQ(canonical.keys, lightKeys(root, spellChord(root, type)));
            const SymbolChord again = read(canonical.name);
            // The name given out must lead back to the same row, so no two rows may share a
            // symbol.
            EXPECT_EQ(again.type, row);
            EXPECT_EQ(again.name, canonical.name);
            EXPECT_EQ(again.keys, canonical.keys);
            for (const std::string_view alias : aliasList(type)) {
                SCOPED_TRACE(std::string(alias));
                const SymbolChord aliased = read(root + std::string(alias));
                // An alias has to lead to the row that lists it, so one alias cannot stand in two
                // rows: the reader gives a single answer, and the check would fail for one of
                // them.
                EXPECT_EQ(aliased.type, row);
                // However it was typed, the chord comes out under the row's canonical name and
                // never under the alias.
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
        // Positions count characters from 0 and may equal the length of the symbol when something
        // is missing at its end: C/ has two characters and reports 2.
        std::size_t position;
    };
    // The place is that of the part at fault. A repeated alteration is blamed on its second
    // mention, so C7b9b9 reports 4. In C7(b9,#9,#11,b13) the b13 at 13 would be an eighth tone
    // after C E G Bb Db D# F#. Two degrees on one key are reported where the text after the root
    // begins, so C7#5b13 gives 1. An open parenthesis is reported at its own place in Cm7(b5, but
    // at the slash in C(b5/G. C11sus2 must still be read, although it names its D twice.
    const Case cases[] = {
        {"Cmaj7#12", "Cmaj7#12: no such extension at #12", 5},
        {"", ": no root A to G at the end", 0},
        {"H7", "H7: no root A to G at H7", 0},
        {"cm", "cm: no root A to G at cm", 0},
        {"C8", "C8: no such extension at 8", 1},
        {"Cm5", "Cm5: no such extension at 5", 2},
        {"C7b9b9", "C7b9b9: the 9th is altered twice at b9", 4},
        {"C7b", "C7b: no such extension at b", 2},
        {"C7#13", "C7#13: no such extension at #13", 2},
        {"C7x", "C7x: cannot read at x", 2},
        {"C7 ", "C7 : a space only between parentheses at  ", 2},
        {"Cmi add9", "Cmi add9: a space only between parentheses at  add9", 3},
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
        // A 0 is no diminished sign: C07 is not C7, C0 and C00 not C.
        {"C0", "C0: 0 is no degree (\u00B0 or o writes diminished) at 0", 1},
        {"C07", "C07: 0 is no degree (\u00B0 or o writes diminished) at 07", 1},
        {"C00", "C00: 0 is no degree (\u00B0 or o writes diminished) at 00", 1},
        {"N.C.", "N.C.: no chord: nothing to sound (in a progression, a rest) at N.C.", 0},
        {"NC", "NC: no chord: nothing to sound (in a progression, a rest) at NC", 0},
        {"C7#9alt", "C7#9alt: alt alters a dominant seventh chord, and only alone at alt", 4},
        {"Cmaj7alt", "Cmaj7alt: alt alters a dominant seventh chord, and only alone at alt", 5},
        {"Cmalt", "Cmalt: alt alters a dominant seventh chord, and only alone at alt", 2},
        {"C7#9#9", "C7#9#9: the 9th is altered twice at #9", 4},
        {"C7(b9,#9,#11,b13)", "C7(b9,#9,#11,b13): more than seven tones at b13)", 13},
        {"C7add3sus", "C7add3sus: the 3rd is in the chord already at add3sus", 2},
        {"C7(omit 4)", "C7(omit 4): no such degree to leave out at omit 4)", 3},
        {"C/F###", "C/F###: cannot read at #", 5},
        // One key for each tone: the 6th and the 13th, the #5 and the b13 are one pitch.
        {"C(6 13)", "C(6 13): two degrees fall on one key at (6 13)", 1},
        {"C7#5b13", "C7#5b13: two degrees fall on one key at 7#5b13", 1},
        {"C11sus2", "", 0},
        // Read as written, never refused at a wrong place.
        {"CMA7", "", 0},
        {"C7(omit 3)", "", 0},
        {"D#7/F##", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto reading = readChordSymbol(c.symbol);
        // A row with no message expects the symbol to be read; its position is then not looked at.
        // Such rows stand beside refused symbols that resemble them, as Cmaj does next to C79.
        if (*c.error == '\0') {
            EXPECT_TRUE(reading.ok());
            continue;
        }
        // A reason exists only for a refused symbol, so the test has to stop before asking for
        // one. Stopping leaves the test altogether, and the rows after this one are not tried.
        ASSERT_FALSE(reading.ok());
        // The message repeats the symbol, states the cause and closes with the rest of the text
        // from the reported position, or with "at the end" if nothing is left. When a position in
        // the table changes, the tail of its message must change with it.
        EXPECT_EQ(describeSymbolError(c.symbol, reading.reason()), c.error);
        EXPECT_EQ(reading.reason().position, c.position);
    }
}

} // namespace
} // namespace tonvista::chords
