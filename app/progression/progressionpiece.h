// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/renderedpiece.h"
#include "performance/progressionperformance.h"

namespace tonvista::app {

/// The progression as the window plays and writes it: played as a pianist plays it, on the main
/// window's tone generator's instrument and channel with a progression's sound
/// (performance::progressionSound), so it is the piece tonvista-cli progression plays and writes
/// for the same text and options, whole however long it is. The first note of each chord carries the callback flag:
/// played, the tone generator reports the start of the pass and then the start of each chord.
[[nodiscard]] midigen::RenderedPiece progressionPiece(const chords::Progression& progression,
                                                      const std::vector<chords::HandVoicing>& hands,
                                                      const performance::PerformanceOptions& options,
                                                      const midigen::MidiGenProperties& properties);

} // namespace tonvista::app
