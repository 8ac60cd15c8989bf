// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"

#include <string>

namespace tonvista::chords {

/// Note length of a struck chord and of each arpeggio note, in ticks of 10 ms.
inline constexpr unsigned kBlockDuration = 200;
inline constexpr unsigned kArpeggioDuration = 100;

/// The lit keys struck together: "C4,E4,G4," for C major.
[[nodiscard]] std::string blockPlayString(const LitKeys& litKeys);
/// The lit keys from the lowest up, 20 ticks apart: "C4,20;E4,20;G4,20;".
[[nodiscard]] std::string arpeggioPlayString(const LitKeys& litKeys);

} // namespace tonvista::chords
