// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"

#include <string>

namespace tonvista::chords {

/// The name of a voiced note as harmony spells it: the chord's own tone of its pitch class, else
/// the tone a rootless voicing adds (the 9th on the root's next letter, the 13th on its sixth),
/// else the note from the sharp table.
[[nodiscard]] std::string voicedToneName(const SymbolChord& chord, int note);

} // namespace tonvista::chords
