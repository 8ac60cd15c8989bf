// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a chord symbol becomes tones. Lead sheets differ, so where the two independent readers this
// one is checked against (tonal and chord-symbol) agree on a symbol's pitch classes, this reader
// agrees; where they differ, it follows one of them by the rule given here.
//  - The root: a letter and at most one sharp or flat (#, b, or the signs). "N.C." and "NC" mean no
//    chord: a rest in a progression, refused as a chord.
//  - The quality: major (nothing, maj, ma, M, Δ, ^), minor (m, min, mi, -), diminished (dim, °, o:
//    minor third and diminished fifth), augmented (aug, +: major third and augmented fifth),
//    half-diminished (ø, h: diminished with a minor seventh), dominant (dom: a seventh chord).
//    The words read in any case (MA7, Maj7, MI7, CmiMa7, SUS); M and m only as written. A lone Δ
//    or ^ is a major seventh chord (C^ as chord-symbol and iReal Pro read it; tonal reads a
//    triad); so is maj, ma or M before an alteration of the 9th, 11th or 13th (Cmaj#11, as tonal
//    reads it). A 0 is no diminished sign: C0 and C07 are refused (chord-symbol reads C07 as C°7,
//    but a 0 is as often a mistyped 9).
//  - The extension stacks thirds as lead sheets mean them: 7 the seventh, 9 the seventh and the
//    ninth; 11 is 1 5 b7 9 11 on a dominant (the 3rd left out, as both readers do), with the 3rd
//    after m and maj (maj11 as tonal reads it, where chord-symbol leaves the 3rd out); 13 is
//    1 3 5 b7 9 13 and maj13 1 3 5 7 9 13 (the natural 11th clashes with a major 3rd and sounds
//    only where written: 13(11), 13add11), while m13 and m(maj13) keep the 11th (chord-symbol's
//    reading; tonal leaves it out). The seventh is minor, major after a major
//    word, double-flat after dim. 6 adds the sixth, 6/9 and 69 the sixth and the ninth, 67 the
//    sixth to a seventh chord; 2 is add9, as pop charts mean it (C2 = C E G D, as both readers
//    read it; sus2 is written sus2); 5 alone is the root and the fifth.
//  - Alterations (b5 #5 b9 #9 #11 b13, also written -5 +5 -9 +9 +11 -13, #4 for #11) replace the
//    natural degree and add it when the chord has none; both alterations of one degree may sound
//    together (7b9#9, 7(b5,#5)). A b13 leaves the natural 5th out (7b13 = 1 3 b7 b13, as both
//    readers read it; in every chord, as chord-symbol does, where tonal keeps the 5th beside a
//    #11 or a sus). b6 adds a minor sixth beside the fifth (Cmb6 = C Eb G Ab). A + after the
//    extension (C7+, C9+) and aug there (C7aug) raise the fifth. alt (also alt., altered) is the
//    altered dominant 1 3 b7 b9 #9 #11 b13 (chord-symbol's pitch classes; tonal's 7alt is 7#5#9).
//  - Tonvista holds at most seven tones, one key a pitch: a symbol of more, or with two degrees
//    on one pitch (a 6th and a 13th), is refused with that cause, but for the formula list's own
//    rows (its 11sus2 holds the 2nd and the 9th).
//  - add adds a degree (add2, add3 where the 3rd was suspended, add4, add6, add9, add11, add13,
//    also altered: addb9, add b13; add maj7 a major seventh beside a diminished one); a degree the
//    chord has already is an error.
//  - sus replaces the third: sus and sus4 by the fourth, sus2 by the second; sus2sus4 and sus24
//    put both. An 11 that left its 3rd out takes a sus as it is; a chord with an 11th takes sus4 as
//    that 11th.
//  - no and omit remove a degree (no3, no5, omit11, ...); a degree the chord lacks is an error, but
//    one the extension left out by these rules (the 11th of 13, the 3rd of 11) may be named.
//  - A natural degree in parentheses adds it too: 7(9) is 9, 6(9) is 6/9, 7(13) a seventh with an
//    added thirteenth. Parentheses and commas group the alterations and additions and change
//    nothing else; spaces may stand inside parentheses ("C7(b9, #11)", "C7(omit 3)").
//  - A slash bass, which may carry a double sharp or flat (D#7/F##), puts that note lowest: a chord
//    tone moves down, as the inversion buttons move it; another note is added below the chord.

#include "chords/theory/chordtypes.h"
#include "utils/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista::chords {

/// A note as a symbol writes it: a letter and its accidentals, at most one on a root, two on a bass.
struct WrittenNote {
    std::string name; ///< ASCII: "Eb", "F#", "Cb", "F##", "Bbb"
    int letter = 0;   ///< 0 = C, 1 = D, ... 6 = B
    int accidental = 0; ///< -2 double flat, -1 flat, 0 none, +1 sharp, +2 double sharp
    [[nodiscard]] int pitchClass() const;
};

/// Why a chord symbol could not be read.
enum class SymbolProblem {
    NoRoot,
    NoSuchExtension,
    AlteredTwice,      ///< of the degree given
    CannotRead,
    AddNeedsDegree,
    NoSuchAddition,
    AlreadyInChord,    ///< the degree given
    NothingToLeaveOut, ///< the degree given is not in the chord
    NoSuchOmission,
    SusOnMinorThird,
    NoThirdToReplace,
    NoSuchSuspension,
    NoBassAfterSlash,
    NoSuchBass,
    UnclosedParenthesis,
    NestedParenthesis,
    UnopenedParenthesis,
    StrayComma,
    TooFewTones,
    TooManyTones,
    SharedKey,
    ZeroIsNoDegree,
    StraySpace,
    AltNeedsDominant,
    NoChord,
};

/// The problem in English, as the command line reports it: "no such extension", "the 9th is
/// altered twice".
[[nodiscard]] std::string symbolProblemText(SymbolProblem problem, int degree);

/// Where a chord symbol could not be read and why.
struct SymbolError {
    std::size_t position = 0; ///< byte offset of the first character not read
    SymbolProblem problem = SymbolProblem::CannotRead;
    int degree = 0;           ///< the degree the problem is about, where it is about one
    std::string message;      ///< symbolProblemText()
};

/// A chord symbol taken apart by the one rule of chordtypes.h.
struct SymbolParts {
    WrittenNote root;
    std::vector<Degree> degrees; ///< above the root, rising
    std::string suffix;          ///< between the root and the bass, ASCII accidentals
    bool hasBass = false;
    WrittenNote bass;
};

/// Whether `symbol` is the mark of no chord: "N.C.", "N.C", "NC".
[[nodiscard]] bool isNoChord(std::string_view symbol);

/// Reads `symbol`, or says where and why it cannot.
[[nodiscard]] utils::Result<SymbolParts, SymbolError> parseChordSymbol(std::string_view symbol);

} // namespace tonvista::chords
