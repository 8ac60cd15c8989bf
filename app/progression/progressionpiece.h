// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/progressions/progressionplaystring.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/renderedpiece.h"

namespace tonvista::app {

/// The whole progression rendered as its play string plays, with the callback flag also on the first
/// note of each chord: played, the tone generator reports the start of the pass and then the
/// start of each chord, in time with the sound.
[[nodiscard]] midigen::RenderedPiece progressionPiece(const chords::Progression& progression,
                                                      const std::vector<chords::Voicing>& voicings,
                                                      chords::PlayPattern pattern,
                                                      const midigen::MidiGenProperties& properties);

} // namespace tonvista::app
