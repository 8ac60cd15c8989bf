// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordstate.h"

#include <span>
#include <string>
#include <vector>

namespace tonvista::chords {

/// One chord whose tones have exactly the pitch classes asked for.
struct ChordMatch {
    int root = 0;         ///< pitch class of the root, 0 = C
    std::string rootname; ///< the root spelled with sharps, or with flats
    int formula = 0;      ///< row of the formula table
    /// The chord name, followed by "/" and the bass when the bass is not the root.
    std::string name;
    std::string bass; ///< the lowest note, named as the chord spells it
    /// 0 when the bass is the root, else the bass's slot among the tones.
    int inversion = 0;
    ToneSlots tones{}; ///< spelled as the chord engine spells them
    int tonecount = 0;
};

/// Every root and formula whose tones have exactly the pitch classes of
/// `notes` (MIDI note numbers or key numbers; the lowest is the bass). Root
/// positions come first, then inversions; within each, the formula table's
/// order, then the root's pitch class from C up.
[[nodiscard]] std::vector<ChordMatch> findChords(std::span<const int> notes, bool flats);

} // namespace tonvista::chords
