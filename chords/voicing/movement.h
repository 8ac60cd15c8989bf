// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace tonvista::chords {

/// MIDI note numbers, ascending.
using Voicing = std::vector<int>;

/// How far each note of `next` moves: its distance in semitones to the nearest note of
/// `previous`, as a hand takes each new note from the nearest finger. Summed and the largest.
[[nodiscard]] int totalMovement(const Voicing& previous, const Voicing& next);
[[nodiscard]] int largestMovement(const Voicing& previous, const Voicing& next);

/// How far the voices move when each note of `previous` goes to one of `next`: with as many notes
/// in each, the lowest to the lowest and so on up (the pairing that moves least); else as
/// totalMovement and largestMovement count. Summed and the largest.
[[nodiscard]] int voiceMovement(const Voicing& previous, const Voicing& next);
[[nodiscard]] int largestVoiceStep(const Voicing& previous, const Voicing& next);

/// The notes of `previous` that sound again, at the same pitch, in `next`.
[[nodiscard]] int heldNotes(const Voicing& previous, const Voicing& next);

} // namespace tonvista::chords
