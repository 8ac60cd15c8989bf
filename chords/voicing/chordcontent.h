// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"

#include <optional>
#include <vector>

namespace tonvista::chords {

/// What a tone does in its chord, as a pianist names it.
enum class ToneRole {
    Root,
    Third,      ///< minor or major
    Suspended,  ///< the 2nd or 4th of a chord without a 3rd, in its place
    Fifth,      ///< diminished, perfect or augmented
    Sixth,      ///< the added 6th of a chord without a 7th
    Seventh,    ///< diminished, minor or major
    Ninth,      ///< b9, 9, #9 (a 2nd beside a 3rd)
    Eleventh,   ///< 11, #11 (a 4th beside a 3rd)
    Thirteenth, ///< b13, 13 (a 6th beside a 7th)
};

/// One tone of a chord: its pitch class, its role and how far it lies from the major scale's
/// degree of that role (-1 for b9, b13, the minor 3rd and the diminished 5th; +1 for #9, #11, #5).
struct VoicedTone {
    int pitch = 0;
    ToneRole role = ToneRole::Root;
    int alteration = 0;

    friend bool operator==(const VoicedTone&, const VoicedTone&) = default;
};

/// A chord by the roles of its tones, as the reader gives it: the root first.
struct ChordContent {
    int rootPitch = 0;
    int bassPitch = 0;
    std::vector<VoicedTone> tones;

    [[nodiscard]] std::optional<VoicedTone> find(ToneRole role) const;
    [[nodiscard]] bool has(ToneRole role, int alteration) const;
    /// A major 3rd and a minor 7th.
    [[nodiscard]] bool isDominant() const;
};

/// The roles of the chord's tones, read from their letters above the root (the tones spelled by
/// harmony, one letter per degree): a 2nd is the ninth and a 4th the eleventh of a chord with a
/// 3rd; without one, the 4th (else the 2nd) takes the 3rd's place. A 6th is the thirteenth of a
/// chord with a 7th. An added bass that is no chord tone is not among the tones.
[[nodiscard]] ChordContent chordContent(const SymbolChord& chord);

} // namespace tonvista::chords
