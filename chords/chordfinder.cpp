// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordfinder.h"

#include "chords/chordspelling.h"
#include "chords/formulatable.h"

#include <algorithm>
#include <bitset>

namespace tonvista::chords {

namespace {

using PitchClasses = std::bitset<12>;

// The remainder takes the sign of the dividend in C++, so the second step lifts negative notes
// into 0..11: -1 gives -1, then 11.
int pitchClass(int note) { return ((note % 12) + 12) % 12; }

PitchClasses pitchClassesOf(const Formula& formula, int root)
{
    PitchClasses classes;
    classes.set(static_cast<std::size_t>(root));
    // `tones` holds what lies above the root, hence one entry fewer than `tonecount`. Distances
    // past an octave fold back: root 9 with distance 4 gives 13, which sets class 1. Two tones on
    // one class set a single bit.
    for (int k = 0; k < formula.tonecount - 1; ++k)
        classes.set(static_cast<std::size_t>(
            (root + formula.tones[static_cast<std::size_t>(k)].distance) % 12));
    return classes;
}

// The first slot whose tone has this pitch class; slot 0 is the root.
int slotOf(const Formula& formula, int root, int wanted)
{
    if (wanted == root)
        return 0;
    for (int k = 0; k < formula.tonecount - 1; ++k)
        if ((root + formula.tones[static_cast<std::size_t>(k)].distance) % 12 == wanted)
            return k + 1;
    return -1;
}

ChordMatch describe(int row, int root, int bass, bool flats)
{
    const Formula& formula = formulas[static_cast<std::size_t>(row)];
    const auto key = static_cast<std::size_t>(root);
    ChordMatch match;
    match.root = root;
    match.rootname = std::string(flats ? flatnames[key] : sharpnames[key]);
    match.formula = row;
    match.tones = spellChord(match.rootname, formula);
    match.tonecount = formula.tonecount;
    // `findChords` calls this only when the formula's classes equal those of the notes, and the
    // bass is one of the notes. The search therefore finds a slot, and -1 never reaches the index
    // below.
    match.inversion = slotOf(formula, root, bass);
    match.bass = match.tones[static_cast<std::size_t>(match.inversion)];
    match.name = match.rootname + std::string(chordSuffix(row));
    if (match.inversion != 0)
        match.name += '/' + match.bass;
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
    // The bass comes from the notes themselves, since the set has lost their octaves. Notes 64, 67
    // and 72 have bass class 4, although class 0 is the smallest in the set.
    const int bass = pitchClass(*std::min_element(notes.begin(), notes.end()));

    std::vector<ChordMatch> rootPositions;
    std::vector<ChordMatch> inversions;
    for (int row = 0; row < kFormulaCount; ++row) {
        for (int root = 0; root < 12; ++root) {
            // Equality rather than inclusion: one extra note or one missing tone rejects the
            // chord, while doubled notes make no difference.
            if (pitchClassesOf(formulas[static_cast<std::size_t>(row)], root) != wanted)
                continue;
            ChordMatch match = describe(row, root, bass, flats);
            (match.inversion == 0 ? rootPositions : inversions).push_back(std::move(match));
        }
    }
    // Both lists were filled by row and then by root, so appending one to the other keeps that
    // order within each group without a sort.
    rootPositions.insert(rootPositions.end(), std::make_move_iterator(inversions.begin()),
                         std::make_move_iterator(inversions.end()));
    return rootPositions;
}

} // namespace tonvista::chords
