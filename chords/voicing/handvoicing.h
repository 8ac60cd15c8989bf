// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"
#include "chords/voicing/movement.h"
#include "chords/voicing/voicingstyle.h"

#include <vector>

namespace tonvista::chords {

/// The notes the left hand plays: the bass register.
inline constexpr int kLowestLeftNote = 36;  // C2 (the play string's C3)
inline constexpr int kHighestLeftNote = 55; // G3
/// The spread style's bass, under the tenth above it.
inline constexpr int kHighestSpreadBass = 47; // B2
/// The notes the right hand plays.
inline constexpr int kLowestRightNote = 55; // G3
inline constexpr int kHighestRightNote = 79; // G5
/// The band the right hand's centre (the mean of its notes) stays in.
inline constexpr double kLowestRightCentre = 57;
inline constexpr double kHighestRightCentre = 72;
/// The keys of the window's picture, which the root style keeps to: C4 (48) to C6 (72).
inline constexpr int kLowestPictureNote = 48;
inline constexpr int kHighestPictureNote = kLowestPictureNote + kKeyCount - 1;

/// One chord as two hands play it, each hand's MIDI note numbers ascending.
struct HandVoicing {
    Voicing left;
    Voicing right;

    /// Both hands, ascending.
    [[nodiscard]] Voicing notes() const;
    friend bool operator==(const HandVoicing&, const HandVoicing&) = default;
};

/// The chord as the window lights and plays it: close position from its bass in the picture's
/// lower octave.
[[nodiscard]] Voicing rootPositionVoicing(const SymbolChord& chord);

/// The right hand's tones of `chord` in `style` stacked in root position, each degree above the
/// one below it (3rd, 5th, 7th, 9th, ...), in the octave that moves least from `previous`: the
/// voicing no right-hand note of a led chord moves further than.
[[nodiscard]] Voicing rootPositionRight(const SymbolChord& chord, VoicingStyle style, const Voicing& left,
                                        const Voicing& previous);

/// The two hands of a sequence of chords, each led from the one before.
///
/// The rules, in the order they give way to each other:
///  - The left hand plays the bass (the symbol's bass, else the root) in MIDI 36-55: the first
///    in the octave nearest F2 (41), each later one in the octave nearest the bass before. The
///    spread style adds the chord tone a tenth above it (else its fifth), the bass then kept
///    within 36-47.
///  - The right hand plays in MIDI 55-79, wholly above the left hand. What it plays is the
///    style's (handtones.h): close gives 3 or 4 tones in close position (within an octave),
///    the 3rd (or suspended tone) and the 7th (or 6th) first, then the altered tones and the
///    extensions, the 5th left out first and the root left to the left hand; drop2 the close
///    four-note voicing with its second voice from the top an octave lower; shell the 3rd and
///    the 7th; rootless 3-5-7-9 (A, the 3rd lowest) or 7-9-3-5 (B, the 7th lowest), 13 for 5 on
///    a dominant; triads the chord's triad in close position; spread the other tones above the
///    left hand's tenth, open.
///  - Never a natural 11th against a major 3rd or the 5th with a b13 (left out), never a b9 a
///    semitone above a root, a #9 below the 3rd, or a 9th less than an octave above the left
///    hand's root: a 9th sounds as a 9th. At most one semitone between neighbouring right-hand
///    notes, and none where some placement of the same tones in the style has none.
///  - The right hand's centre stays in the band 57-72, so it neither sinks nor climbs.
///  - Led: the most notes of the right hand before held (a common tone stays where it is); no
///    right-hand note moving further than to the same tones in root position (rootPositionRight); then the least
///    movement in all, the smallest largest step, the centre nearest the band's middle.
///  - The first chord: the centre nearest the band's middle.
/// Where no placement keeps every rule, the band gives way first, then the rules on semitones
/// and ninths. The root style is each chord as rootPositionVoicing gives it, its bass as the left
/// hand. A chord without tones (no chord) has empty hands, and the next is led from the one before.
[[nodiscard]] std::vector<HandVoicing> voiceHands(const std::vector<SymbolChord>& chords, VoicingStyle style);

/// One chord alone, as it would start a progression.
[[nodiscard]] HandVoicing voiceHands(const SymbolChord& chord, VoicingStyle style);

} // namespace tonvista::chords
