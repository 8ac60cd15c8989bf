// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/progressionpiece.h"

namespace tonvista::app {

// Adds the sound derived from the tone generator's properties to the progression, hands and
// options it is given, and leaves the performing to the performance module; it keeps no state of
// its own.
midigen::RenderedPiece progressionPiece(const chords::Progression& progression,
                                        const std::vector<chords::HandVoicing>& hands,
                                        const performance::PerformanceOptions& options,
                                        const midigen::MidiGenProperties& properties)
{
    return performance::performProgression(progression, hands, options, performance::progressionSound(properties));
}

} // namespace tonvista::app
