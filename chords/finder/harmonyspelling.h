// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/finder/chordfinder.h"
#include "chords/theory/chordstate.h"
#include "chords/workbench/chordworkbench.h"

#include <string>
#include <string_view>

namespace tonvista::chords {

/// The workbench's chord spelled by harmony (spellByDegree), rotated as the
/// inversion buttons have rotated it: the chord of `formulaRow` on `builtOn`,
/// the root it was last built on, whose classic tones, rotated, are
/// `state.tones`. The tones as they stand when they are no such rotation.
[[nodiscard]] ToneSlots degreeSpelledTones(const ChordState& state, int formulaRow,
                                           std::string_view builtOn);

/// The tones field `field` (each slot's name followed by one space) with the
/// names of `tones` in its slots: as many slots as the field has spaces.
[[nodiscard]] std::string respelledField(std::string_view field, const ToneSlots& tones);

/// Spells the workbench's chord by harmony. It follows the workbench from
/// handler to handler, since only then is the root the chord was built on
/// known: a rotated chord of a symmetric formula reads the same from two roots
/// (G7b5 twice inverted is Db F G B, as Db7b5 is).
class HarmonySpeller {
public:
    /// Call after every handler that may have changed the chord.
    void follow(const ChordWorkbench& bench);
    /// The chord's tones spelled by harmony, in the workbench's order; a chord
    /// held from its symbol as the symbol's degrees spell it.
    [[nodiscard]] ToneSlots tones(const ChordWorkbench& bench) const;
    /// The workbench's tones field with those names.
    [[nodiscard]] std::string field(const ChordWorkbench& bench) const;

private:
    std::string m_builtOn;
};

/// A finder answer with its tones spelled by harmony and its bass, and so its
/// name, following them: "Db/Ab" where the classic table says "Db/G#".
[[nodiscard]] ChordMatch spelledByDegree(const ChordMatch& match);

} // namespace tonvista::chords
