// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/progressions/progression.h"
#include "chords/progressions/voiceleading.h"

#include <string>
#include <vector>

namespace tonvista::chords {

/// Block: each chord struck together and held for its length. Arpeggio: each chord's notes
/// from the lowest up, 20 ticks apart as the arpeggio button plays them (closer when the chord
/// is too short for that), each held to the chord's end.
enum class PlayPattern { Block, Arpeggio };

/// The whole progression as one play string, one voicing per chord.
[[nodiscard]] std::string progressionPlayString(const Progression& progression,
                                                const std::vector<Voicing>& voicings, PlayPattern pattern);

} // namespace tonvista::chords
