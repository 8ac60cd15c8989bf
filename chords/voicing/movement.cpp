// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/voicing/movement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tonvista::chords {

namespace {

// A hand with no notes before has nothing to move from.
int nearestDistance(const Voicing& previous, int note)
{
    if (previous.empty())
        return 0;
    // The maximum int is only a starting value: previous holds at least one note here, so the loop
    // replaces it.
    int best = std::numeric_limits<int>::max();
    for (int old : previous)
        best = std::min(best, std::abs(old - note));
    return best;
}

} // namespace

// Each new note picks its nearest old note independently, so two may share one: from {60} to {59,
// 62} gives 1 + 2 = 3.
int totalMovement(const Voicing& previous, const Voicing& next)
{
    int total = 0;
    for (int note : next)
        total += nearestDistance(previous, note);
    return total;
}

int largestMovement(const Voicing& previous, const Voicing& next)
{
    int largest = 0;
    for (int note : next)
        largest = std::max(largest, nearestDistance(previous, note));
    return largest;
}

int voiceMovement(const Voicing& previous, const Voicing& next)
{
    // Unequal sizes allow no one-to-one pairing, and the indexed loop below would run past the
    // shorter hand.
    if (previous.size() != next.size())
        return totalMovement(previous, next);
    int total = 0;
    // Pairing by index relies on both hands ascending: {60, 64} to {64, 67} gives 4 + 3 = 7, where
    // totalMovement gives 0 + 3 = 3.
    for (std::size_t k = 0; k < next.size(); ++k)
        total += std::abs(next[k] - previous[k]);
    return total;
}

int largestVoiceStep(const Voicing& previous, const Voicing& next)
{
    if (previous.size() != next.size())
        return largestMovement(previous, next);
    int largest = 0;
    for (std::size_t k = 0; k < next.size(); ++k)
        largest = std::max(largest, std::abs(next[k] - previous[k]));
    return largest;
}

int heldNotes(const Voicing& previous, const Voicing& next)
{
    // Only the same pitch counts, not its octave: 60 is not held by 72.
    return static_cast<int>(std::count_if(previous.begin(), previous.end(), [&](int note) {
        return std::find(next.begin(), next.end(), note) != next.end();
    }));
}

} // namespace tonvista::chords
