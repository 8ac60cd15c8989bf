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
    /// The lowest note, spelled as the chord's own tone in that place (Fm/Ab, never Fm/G#).
    std::string bass;
    /// 0 when the bass is the root, else the bass's slot among the tones.
    int inversion = 0;
    /// The degrees of the type the voicing leaves out, as players leave them out
    /// (5 of a seventh chord, 9 and 11 of a thirteenth), lowest first; the tones lack them.
    std::vector<int> omitted;
    /// How much a reader must take in beyond a plain chord: altered degrees, sus, omissions.
    /// Answers with less come first.
    int complexity = 0;
    ToneSlots tones{}; ///< spelled as the chord engine spells them, the omitted degrees left out
    int toneCount = 0;
};

/// Every root and chord type of both tables whose tones, with or without the
/// usual omissions, have exactly the pitch classes of `notes` (MIDI note numbers
/// or key numbers; the lowest is the bass), spelled by the classic tables, with
/// black-key roots named from the flat or the sharp table. Simpler names come
/// first (by complexity), then root positions before inversions, then fewer
/// omissions, then the table's order and the root's pitch class from C up. On
/// one root an answer with omissions is given only when it is simpler than
/// every answer on that root without them, and then only the simplest.
[[nodiscard]] std::vector<ChordMatch> findChords(std::span<const int> notes, bool flats);

/// The name of a match: its root and type, then "/" and its bass when it is
/// an inversion.
[[nodiscard]] std::string matchName(const ChordMatch& match);

/// `full`, the tones of the match's whole type spelled in its order, without
/// the match's omitted degrees.
[[nodiscard]] ToneSlots withoutOmitted(const ToneSlots& full, const ChordMatch& match);

} // namespace tonvista::chords
