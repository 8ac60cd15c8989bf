// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/chordfinder.h"

#include "chords/theory/chordspelling.h"
#include "chords/theory/chordtypes.h"

#include <algorithm>
#include <bitset>

namespace tonvista::chords {

namespace {

using PitchClasses = std::bitset<12>;

int pitchClass(int note) { return ((note % 12) + 12) % 12; }

PitchClasses pitchClassesOf(const ChordType& type, int root)
{
    PitchClasses classes;
    classes.set(static_cast<std::size_t>(root));
    for (int k = 0; k < type.toneCount - 1; ++k)
        classes.set(static_cast<std::size_t>((root + type.distance(k)) % 12));
    return classes;
}

// The first slot whose tone has this pitch class; slot 0 is the root.
int slotOf(const ChordType& type, int root, int wanted)
{
    if (wanted == root)
        return 0;
    for (int k = 0; k < type.toneCount - 1; ++k)
        if ((root + type.distance(k)) % 12 == wanted)
            return k + 1;
    return -1;
}

ChordMatch describe(int row, int root, int bass, bool flats)
{
    const ChordType& type = chordtypes[static_cast<std::size_t>(row)];
    const NameTable names = flats ? NameTable::Flat : NameTable::Sharp;
    ChordMatch match;
    match.root = root;
    match.rootName = std::string(tableName(root, names));
    match.type = row;
    match.formula = type.isFormula ? row : -1;
    match.tones = spellChord(match.rootName, type);
    match.toneCount = type.toneCount;
    match.inversion = slotOf(type, root, bass);
    // Named like the roots, not as this chord's table names it: "Db/Ab", never "Db/G#".
    match.bass = match.inversion == 0 ? match.rootName : std::string(tableName(bass, names));
    match.name = matchName(match);
    return match;
}

} // namespace

std::vector<ChordMatch> findChords(std::span<const int> notes, bool flats)
{
    if (notes.empty())
        return {};
    PitchClasses wanted;
    for (int note : notes)
        wanted.set(static_cast<std::size_t>(pitchClass(note)));
    const int bass = pitchClass(*std::min_element(notes.begin(), notes.end()));

    std::vector<ChordMatch> rootPositions;
    std::vector<ChordMatch> inversions;
    for (int row = 0; row < kChordTypeCount; ++row) {
        for (int root = 0; root < 12; ++root) {
            if (pitchClassesOf(chordtypes[static_cast<std::size_t>(row)], root) != wanted)
                continue;
            ChordMatch match = describe(row, root, bass, flats);
            (match.inversion == 0 ? rootPositions : inversions).push_back(std::move(match));
        }
    }
    rootPositions.insert(rootPositions.end(), std::make_move_iterator(inversions.begin()),
                         std::make_move_iterator(inversions.end()));
    return rootPositions;
}

std::string matchName(const ChordMatch& match)
{
    std::string name = match.rootName + std::string(chordTypeSuffix(match.type));
    if (match.inversion != 0)
        name += '/' + match.bass;
    return name;
}

} // namespace tonvista::chords
