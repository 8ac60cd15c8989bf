// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/color.h"
#include "chords/theory/notetables.h"

#include <array>
#include <string>

namespace tonvista::chords {

using LitKeys = std::array<int, kKeyCount>;
using ToneSlots = std::array<std::string, kToneSlots>;

/// The current chord and display state of the workbench.
struct ChordState {
    /// 1 = the key is lit as a chord tone.
    LitKeys litKeys{};
    /// The chord's tone names, slot 0 the lowest; unused slots are empty.
    ToneSlots tones{};
    int toneCount = 3;
    /// The chosen root; after an inversion, the chord's lowest tone.
    std::string rootName = "C";
    /// The two parts of the chord name shown to the player.
    std::string nameRoot = "C";
    std::string nameSuffix;
    Color whiteKeyColor = 0;
    Color blackKeyColor = 0;
};

} // namespace tonvista::chords
