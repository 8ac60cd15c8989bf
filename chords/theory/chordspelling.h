// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"
#include "chords/theory/chordtypes.h"
#include "chords/theory/formulatable.h"

#include <string>
#include <string_view>

namespace tonvista::chords {

/// The chord of `formula` on `rootName`: slot 0 holds the root's name exactly
/// as given, the slots after it the formula's tones, each named from its own
/// table; the remaining slots are empty. A root outside the tables counts as
/// C for the tones above it.
[[nodiscard]] ToneSlots spellChord(std::string_view rootName, const Formula& formula);
/// The same for any chord type: each tone named from its table.
[[nodiscard]] ToneSlots spellChord(std::string_view rootName, const ChordType& type);

/// The same chord spelled by harmony: one letter per degree of the formula
/// (the third on the root's third letter, the ninth on its second, ...), with
/// the accidental that degree needs: Db F Ab for Db major, E G# B D F# for E9,
/// Gb Bbb Db for Gb minor. Double sharps are written "##". A root outside the
/// tables is spelled like spellChord does.
[[nodiscard]] ToneSlots spellByDegree(std::string_view rootName, const Formula& formula);
/// The same for any chord type.
[[nodiscard]] ToneSlots spellByDegree(std::string_view rootName, const ChordType& type);

/// The note of pitch class `pitch` (any whole number, taken modulo 12) from `table`.
[[nodiscard]] std::string_view tableName(int pitch, NameTable table);

/// The note written on letter `letter` (0 = C ... 6 = B, taken modulo 7) that sounds pitch class
/// `pitch`: the letter with as many sharps or flats as it takes ("Bbb", "F##").
[[nodiscard]] std::string letterName(int letter, int pitch);

/// The letter (0 = C ... 6 = B) a note name begins with, or -1.
[[nodiscard]] int letterOf(std::string_view name);

} // namespace tonvista::chords
