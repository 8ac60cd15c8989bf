// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"

#include <span>
#include <string>
#include <vector>

namespace tonvista::chords {

/// One chord whose tones have exactly the pitch classes asked for.
struct ChordMatch {
    int root = 0;         ///< pitch class of the root, 0 = C
    std::string rootName; ///< the root spelled with sharps, or with flats
    int type = 0;         ///< row of the chord-type table (the 54 formulas first)
    int formula = 0;      ///< row of the formula table, -1 for a chord type beyond the 54
    /// The chord name, followed by "/" and the bass when the bass is not the root.
    std::string name;
    /// The lowest note: with the classic spelling named from the table of the black-key roots
    /// (sharps or flats), so that one answer list names it one way.
    std::string bass;
    /// 0 when the bass is the root, else the bass's slot among the tones.
    int inversion = 0;
    ToneSlots tones{}; ///< spelled as the chord engine spells them
    int toneCount = 0;
};

/// Every root and chord type of both tables whose tones have exactly the pitch
/// classes of `notes` (MIDI note numbers or key numbers; the lowest is the
/// bass). Root positions come first, then inversions; within each, the 54
/// formulas in their order, then the further chord types, then the root's
/// pitch class from C up.
[[nodiscard]] std::vector<ChordMatch> findChords(std::span<const int> notes, bool flats);

/// The name of a match: its root and type, then "/" and its bass when it is
/// an inversion.
[[nodiscard]] std::string matchName(const ChordMatch& match);

} // namespace tonvista::chords
