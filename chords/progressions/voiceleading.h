// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"
#include "chords/voicing/handvoicing.h"
#include "chords/voicing/movement.h"

#include <vector>

namespace tonvista::chords {

/// The notes the keyboard picture shows: its 25 keys, C4 (48) to C6 (72).
inline constexpr int kLowestVoicedNote = kLowestPictureNote;
inline constexpr int kHighestVoicedNote = kHighestPictureNote;
/// Sounding middle C; the first voice-led chord lies near it.
inline constexpr int kMiddleC = 60;

enum class OneHandStyle { VoiceLed, RootPosition };

/// One hand's voicings of a sequence of chords, all on the picture's keys.
///
/// Voice-led: the first chord in close position, in the octave that puts its bass nearest
/// middle C. Each later chord takes, among all voicings with one note per tone, its bass as the
/// lowest note and every note on the picture's keys, the one that holds the most common tones
/// (notes of the chord before whose pitch class it has), then moves least in total, then least
/// in its largest step, then lies lowest; only voicings that move no more in total and in their
/// largest step than the chord's root-position voicing would are taken, so none is worse.
/// Root position: each chord as rootPositionVoicing gives it.
[[nodiscard]] std::vector<Voicing> voiceChords(const std::vector<SymbolChord>& chords, OneHandStyle style);

} // namespace tonvista::chords
