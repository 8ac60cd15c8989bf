// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/voicing/chordcontent.h"
#include "chords/voicing/voicingstyle.h"

#include <vector>

namespace tonvista::chords {

/// How the right hand's notes lie: within an octave; within an octave with the 3rd (or suspended
/// tone) or the 7th (or 6th) lowest; a close voicing with its second voice from the top an octave
/// lower; or open, any way above the left hand.
enum class RightShape { Close, GuideLowest, Drop2, Open };

/// The tones each hand plays of one chord in one style, before they are placed.
struct HandTones {
    /// Pitch classes from the bottom up: the bass, and in the spread style the tenth above it.
    std::vector<int> left;
    /// The right hand's tones, no pitch class twice, most needed first.
    std::vector<VoicedTone> right;
    RightShape shape = RightShape::Close;
};

/// What the hands play of `content` in `style` (not the root style, which plays the window's
/// chord). The rules are written at voiceHands() in handvoicing.h.
[[nodiscard]] HandTones handTones(const ChordContent& content, VoicingStyle style);

/// The right hand's tones of the close style, most needed first: the 3rd (or the suspended tone)
/// and the 7th (or 6th), the altered tones, the extensions from the highest down, the 5th, the
/// root; never a natural 11th beside a major 3rd, nor the natural 5th beside a b13. Pitch classes
/// in `leave` (the left hand's) are left out.
[[nodiscard]] std::vector<VoicedTone> rightHandTones(const ChordContent& content, const std::vector<int>& leave);

} // namespace tonvista::chords
