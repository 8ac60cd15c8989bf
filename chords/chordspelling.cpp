// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordspelling.h"

#include <algorithm>
#include <array>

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

namespace {

constexpr std::array<char, 7> kLetters{'C', 'D', 'E', 'F', 'G', 'A', 'B'};
constexpr std::array<int, 7> kNaturalPitch{0, 2, 4, 5, 7, 9, 11};

// How many letters above the root's a tone at this distance is written: the
// degree of the interval less one (a ninth is written on the second letter).
constexpr int letterStep(int distance)
{
    switch (distance) {
    case 2: case 13: case 14: case 15: return 1;
    case 3: case 4: return 2;
    case 5: case 17: case 18: return 3;
    case 6: case 7: case 8: return 4;
    case 9: case 21: return 5;
    case 10: case 11: return 6;
    default: return -1;
    }
}

// Every tone of the formula table has its letter, so no spelling falls off the letters.
constexpr bool everyDistanceHasALetter()
{
    for (const Formula& formula : formulas)
        for (int k = 1; k < formula.tonecount; ++k)
            if (letterStep(formula.tones[static_cast<std::size_t>(k - 1)].distance) < 0)
                return false;
    return true;
}
static_assert(everyDistanceHasALetter());

std::string accidental(int semitones)
{
    switch (semitones) {
    case -2: return "bb";
    case -1: return "b";
    case 1: return "#";
    case 2: return "##";
    default: return "";
    }
}

} // namespace

ToneSlots spellByDegree(std::string_view rootname, const Formula& formula)
{
    if (!isNoteName(rootname))
        return spellChord(rootname, formula);
    const auto letter = std::find(kLetters.begin(), kLetters.end(), rootname[0]);
    const int rootLetter = static_cast<int>(letter - kLetters.begin());
    const int r = noteindex(rootname);
    ToneSlots tones{};
    tones[0] = std::string(rootname);
    for (int k = 1; k < formula.tonecount; ++k) {
        const int distance = formula.tones[static_cast<std::size_t>(k - 1)].distance;
        const auto index = static_cast<std::size_t>((rootLetter + letterStep(distance)) % 7);
        // The accidental is the gap between the tone and its letter's natural,
        // folded into -6..5 so that B# above C or Cb below B come out right.
        int gap = ((r + distance) - kNaturalPitch[index]) % 12;
        gap = (gap + 18) % 12 - 6;
        tones[static_cast<std::size_t>(k)] = kLetters[index] + accidental(gap);
    }
    return tones;
}

} // namespace tonvista::chords
