// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/voicing/voicedtonename.h"

#include "chords/theory/chordspelling.h"

namespace tonvista::chords {

// Names a note by its pitch class: tableTones does the matching whichever spelling is wanted, the
// matching slot gives the name, and other notes fall back on their interval above the root, then
// on the sharp table.
std::string voicedToneName(const SymbolChord& chord, int note, bool byDegree)
{
    // Adding 12 keeps a negative note's remainder within 0-11: -1 gives 11.
    const int pitch = ((note % 12) + 12) % 12;
    for (int k = 0; k < chord.toneCount; ++k)
        if (noteindex(chord.tableTones[static_cast<std::size_t>(k)]) == pitch)
            return (byDegree ? chord.theoryTones : chord.tableTones)[static_cast<std::size_t>(k)];
    const int above = (pitch - chord.rootPitch + 12) % 12;
    const int letter = letterOf(chord.root);
    if (byDegree && letter >= 0 && (above == 2 || above == 9))
        return letterName(letter + (above == 2 ? 1 : 5), pitch);
    return std::string(sharpnames[static_cast<std::size_t>(pitch)]);
}

} // namespace tonvista::chords
