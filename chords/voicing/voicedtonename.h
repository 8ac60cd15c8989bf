// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"

#include <string>

namespace tonvista::chords {

/// The name of a voiced note: the chord's own tone of its pitch class, spelled by harmony or, with
/// `byDegree` false, from the classic tables; else the tone a rootless voicing adds (by harmony
/// the 9th on the root's next letter, the 13th on its sixth), else the note from the sharp table.
[[nodiscard]] std::string voicedToneName(const SymbolChord& chord, int note, bool byDegree = true);

} // namespace tonvista::chords
