// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/findersession.h"

#include "chords/finder/harmonyspelling.h"

#include <algorithm>

namespace tonvista::chords {

namespace {

constexpr int kHighestNote = 127;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

} // namespace

std::vector<int> litKeyIndices(const LitKeys& litKeys)
{
    std::vector<int> keys;
    for (int key = 0; key < kKeyCount; ++key)
        if (litKeys[at(key)])
            keys.push_back(key);
    return keys;
}

LitKeys keysForNotes(std::span<const int> notes)
{
    LitKeys flags{};
    std::vector<int> valid;
    // Notes out of range are dropped before the minimum is taken, so they cannot shift the octave.
    // The lowest valid note then lands on key 0..11, and no key is negative.
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(valid),
                 [](int note) { return note >= 0 && note <= kHighestNote; });
    if (valid.empty())
        return flags;
    const int lowest = *std::min_element(valid.begin(), valid.end());
    const int firstC = lowest - lowest % 12;
    for (const int note : valid) {
        int key = note - firstC;
        // With 25 keys, folding ends on 13..24, above the lowest note's key, so the bass stays the
        // bass. Notes 62 and 90 give firstC 60 and keys 2 and 30, and 30 becomes 18. Notes folded
        // onto the same key light it once.
        while (key >= kKeyCount)
            key -= 12;
        flags[at(key)] = true;
    }
    return flags;
}

void FinderSession::toggleKey(int key)
{
    if (key < 0 || key >= kKeyCount)
        return;
    bool& lit = m_litKeys[at(key)];
    lit = !lit;
}

bool FinderSession::empty() const
{
    return std::none_of(m_litKeys.begin(), m_litKeys.end(), [](bool lit) { return lit; });
}

std::vector<ChordMatch> namedChords(std::span<const int> notes, bool flats, bool byDegree)
{
    std::vector<ChordMatch> matches = findChords(notes, flats);
    if (!byDegree || matches.empty())
        return matches;
    // Respelling in place keeps the ranking from `findChords`, as only tones, bass and name
    // change.
    std::transform(matches.begin(), matches.end(), matches.begin(), &spelledByDegree);
    return matches;
}

std::vector<ChordMatch> FinderSession::answers(bool flats, bool byDegree) const
{
    // Key indices can stand in for notes because key 0 is a C, so an index modulo 12 is its pitch
    // class.
    return namedChords(litKeyIndices(m_litKeys), flats, byDegree);
}

std::string answerField(const ChordMatch& match)
{
    std::string field;
    // Starts at the bass's slot and wraps round to the root: inversion 1 of three tones reads
    // slots 1, 2, 0. With no tones the loop never reaches the modulo.
    for (int i = 0; i < match.toneCount; ++i)
        field += match.tones[at((match.inversion + i) % match.toneCount)] + ' ';
    return field;
}

std::string keyNamesField(const LitKeys& litKeys, bool flats)
{
    std::string field;
    // The key indexes the name tables directly, without reduction to an octave, so they must cover
    // every key of the picture.
    for (const int key : litKeyIndices(litKeys))
        field += std::string(flats ? flatnames[at(key)] : sharpnames[at(key)]) + ' ';
    return field;
}

} // namespace tonvista::chords
