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
        if (litKeys[at(key)] == 1)
            keys.push_back(key);
    return keys;
}

LitKeys keysForNotes(std::span<const int> notes)
{
    LitKeys flags{};
    std::vector<int> valid;
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(valid),
                 [](int note) { return note >= 0 && note <= kHighestNote; });
    if (valid.empty())
        return flags;
    const int lowest = *std::min_element(valid.begin(), valid.end());
    const int firstC = lowest - lowest % 12;
    for (const int note : valid) {
        int key = note - firstC;
        while (key >= kKeyCount)
            key -= 12;
        flags[at(key)] = 1;
    }
    return flags;
}

void FinderSession::toggleKey(int key)
{
    if (key < 0 || key >= kKeyCount)
        return;
    int& flag = m_keyflags[at(key)];
    flag = flag == 1 ? 0 : 1;
}

bool FinderSession::empty() const
{
    return std::none_of(m_keyflags.begin(), m_keyflags.end(), [](int flag) { return flag == 1; });
}

std::vector<ChordMatch> namedChords(std::span<const int> notes, bool flats, bool byDegree)
{
    std::vector<ChordMatch> matches = findChords(notes, flats);
    if (!byDegree || matches.empty())
        return matches;
    std::transform(matches.begin(), matches.end(), matches.begin(), &spelledByDegree);
    // Harmony may spell one bass two ways (Caug/G#, Abaug): the best answer's way holds for all.
    const std::string bass = matches.front().bass;
    for (ChordMatch& match : matches) {
        match.bass = bass;
        match.name = matchName(match);
    }
    return matches;
}

std::vector<ChordMatch> FinderSession::answers(bool flats, bool byDegree) const
{
    return namedChords(litKeyIndices(m_keyflags), flats, byDegree);
}

std::string answerField(const ChordMatch& match)
{
    std::string field;
    for (int i = 0; i < match.toneCount; ++i)
        field += match.tones[at((match.inversion + i) % match.toneCount)] + ' ';
    return field;
}

std::string keyNamesField(const LitKeys& litKeys, bool flats)
{
    std::string field;
    for (const int key : litKeyIndices(litKeys))
        field += std::string(flats ? flatnames[at(key)] : sharpnames[at(key)]) + ' ';
    return field;
}

} // namespace tonvista::chords
