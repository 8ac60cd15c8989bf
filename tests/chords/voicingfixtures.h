// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"
#include "chords/voicing/movement.h"

#include <set>
#include <string>
#include <vector>

namespace tonvista::chords::testing {

/// A named progression of the test tables.
struct ProgressionCase {
    std::string name;
    std::string text;
};

/// Real progressions: ii-V-I in each of the twelve major keys, I-vi-IV-V, a 12-bar blues, a
/// minor ii-V-i and a line of slash chords.
[[nodiscard]] std::vector<ProgressionCase> realProgressions();

/// The chords of a progression's text, which must read.
[[nodiscard]] std::vector<SymbolChord> chordsOf(const std::string& text);
/// The pitch classes of the notes.
[[nodiscard]] std::set<int> pitchesOf(const Voicing& notes);
/// The notes as text for a trace: "60 64 67".
[[nodiscard]] std::string notesText(const Voicing& notes);

} // namespace tonvista::chords::testing
