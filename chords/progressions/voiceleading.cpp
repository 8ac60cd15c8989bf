// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/voiceleading.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace tonvista::chords {

namespace {

// Gives one voicing per chord, in order. In the voice-led style the first chord is placed near
// middle C and each later one is searched for against the voicing pushed just before it, so a
// change to one chord can move those after it. Root position takes each chord on its own.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Pitch classes of the chord's tones, the bass first.
std::vector<int> pitchClasses(const SymbolChord& chord)
{
    std::vector<int> pitches;
    for (int k = 0; k < chord.toneCount; ++k)
        pitches.push_back(noteindex(chord.tableTones[at(k)]));
    return pitches;
}

Voicing firstVoicing(const SymbolChord& chord)
{
    Voicing low = rootPositionVoicing(chord);
    // front() and back() below are undefined on an empty voicing.
    if (low.empty())
        return low;
    Voicing high = low;
    for (int& note : high)
        note += 12;
    if (high.back() > kHighestVoicedNote)
        return low;
    // A tie stays low: a bass on 53 is 7 away and 65 is 5, so it goes up; 54 and 66 are both 6
    // away, so 54 stays.
    return std::abs(high.front() - kMiddleC) < std::abs(low.front() - kMiddleC) ? high : low;
}

// A tone counts as held on the very same key; the same pitch class in another octave does not.
int heldCommonTones(const Voicing& previous, const Voicing& next, const std::vector<int>& pitches)
{
    int held = 0;
    for (int old : previous)
        if (std::find(pitches.begin(), pitches.end(), old % 12) != pitches.end()
            && std::find(next.begin(), next.end(), old) != next.end())
            ++held;
    return held;
}

Voicing ledVoicing(const Voicing& previous, const SymbolChord& chord)
{
    const std::vector<int> pitches = pitchClasses(chord);
    const Voicing plain = rootPositionVoicing(chord);
    const int plainTotal = totalMovement(previous, plain);
    const int plainLargest = largestMovement(previous, plain);

    Voicing best = plain;
    // Smaller is better: fewer common tones given up, less movement, a smaller step, lower.
    auto rank = [&](const Voicing& v) {
        // Tuples compare from left to right, so the count is negated: two held tones give -2,
        // which sorts before -1. The voicing itself comes last and settles ties by its lowest
        // differing note.
        return std::make_tuple(-heldCommonTones(previous, v, pitches), totalMovement(previous, v),
                               largestMovement(previous, v), v);
    };
    auto bestRank = rank(best);

    // Every placement of the upper tones above each possible bass note: at most 8 tones with
    // two places each, a few hundred voicings.
    Voicing candidate(pitches.size());
    auto place = [&](auto&& self, std::size_t k) -> void {
        if (k == pitches.size()) {
            Voicing sorted = candidate;
            std::sort(sorted.begin(), sorted.end());
            // This comes before the ranking, because a voicing that holds more tones would
            // otherwise win even with a longer movement.
            if (totalMovement(previous, sorted) > plainTotal || largestMovement(previous, sorted) > plainLargest)
                return;
            auto r = rank(sorted);
            if (r < bestRank) {
                bestRank = std::move(r);
                best = std::move(sorted);
            }
            return;
        }
        // Starting above the bass keeps it the lowest note. From bass 48, keys 49 to 72 hold each
        // pitch class twice.
        for (int note = candidate[0] + 1; note <= kHighestVoicedNote; ++note) {
            if (note % 12 != pitches[k])
                continue;
            candidate[k] = note;
            self(self, k + 1);
        }
    };
    for (int bass = kLowestVoicedNote; bass <= kHighestVoicedNote; ++bass) {
        if (bass % 12 != pitches[0])
            continue;
        candidate[0] = bass;
        place(place, 1);
    }
    return best;
}

} // namespace

std::vector<Voicing> voiceChords(const std::vector<SymbolChord>& chords, OneHandStyle style)
{
    std::vector<Voicing> voicings;
    for (const SymbolChord& chord : chords) {
        if (style == OneHandStyle::RootPosition)
            voicings.push_back(rootPositionVoicing(chord));
        else if (voicings.empty())
            voicings.push_back(firstVoicing(chord));
        else
            voicings.push_back(ledVoicing(voicings.back(), chord));
    }
    return voicings;
}

} // namespace tonvista::chords
