// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordspelling.h"

namespace tonvista::chords {

ToneSlots spellChord(std::string_view rootname, const Formula& formula)
{
    ToneSlots tones{};
    tones[0] = std::string(rootname);
    const int r = noteindex(rootname);
    for (int k = 1; k < formula.tonecount; ++k) {
        const FormulaTone& tone = formula.tones[static_cast<std::size_t>(k - 1)];
        // The tables repeat every 12 keys, so reducing modulo 12 keeps the name
        // for sums up to 24 and names the right pitch class beyond.
        const auto index = static_cast<std::size_t>((r + tone.distance) % 12);
        tones[static_cast<std::size_t>(k)] =
            std::string(tone.table == NameTable::Flat ? flatnames[index] : sharpnames[index]);
    }
    return tones;
}

} // namespace tonvista::chords
