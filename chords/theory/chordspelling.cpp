// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/chordspelling.h"

#include <array>

namespace tonvista::chords {

namespace {

// A letter's position here is its letter number, 0 for C to 6 for B, and the same number indexes
// kNaturalPitch, so the two must keep one order.
constexpr std::string_view kLetters = "CDEFGAB";
constexpr std::array<int, 7> kNaturalPitch{0, 2, 4, 5, 7, 9, 11};

// A formula's row in the list is also its row in chordtypes, because the formulas come first there
// in the same order. The formula's text must be in the list, as the row is used unchecked.
const ChordType& typeOf(const Formula& formula)
{
    return chordtypes[static_cast<std::size_t>(formulaIndex(formula.text))];
}

} // namespace

std::string_view tableName(int pitch, NameTable table)
{
    // The remainder of a negative number is negative in C++, so 12 is added before the second
    // modulo: -1 becomes 11.
    const auto index = static_cast<std::size_t>(((pitch % 12) + 12) % 12);
    return table == NameTable::Flat ? flatnames[index] : sharpnames[index];
}

int letterOf(std::string_view name)
{
    const std::size_t letter = name.empty() ? std::string_view::npos : kLetters.find(name[0]);
    return letter == std::string_view::npos ? -1 : static_cast<int>(letter);
}

std::string letterName(int letter, int pitch)
{
    const auto index = static_cast<std::size_t>(((letter % 7) + 7) % 7);
    // The accidental is the gap between the tone and its letter's natural,
    // folded into -6..5 so that B# above C or Cb below B come out right.
    int gap = ((pitch - kNaturalPitch[index]) % 12 + 12) % 12;
    // For Cb the pitch is 11 and the natural 0: the gap of 11 folds to -1, one flat. A gap of 6
    // folds to -6, so a tritone is written with flats.
    gap = (gap + 6) % 12 - 6;
    std::string name(1, kLetters[index]);
    name.append(static_cast<std::size_t>(gap < 0 ? -gap : gap), gap < 0 ? 'b' : '#');
    return name;
}

ToneSlots spellChord(std::string_view rootName, const ChordType& type)
{
    ToneSlots tones{};
    tones[0] = std::string(rootName);
    const int r = noteindex(rootName);
    // toneCount includes the root but type.tones does not, so slot k takes tone k - 1.
    for (int k = 1; k < type.toneCount; ++k)
        tones[static_cast<std::size_t>(k)] =
            std::string(tableName(r + type.distance(k - 1), type.tones[static_cast<std::size_t>(k - 1)].table));
    return tones;
}

ToneSlots spellChord(std::string_view rootName, const Formula& formula)
{
    return spellChord(rootName, typeOf(formula));
}

ToneSlots spellByDegree(std::string_view rootName, const ChordType& type)
{
    if (!isNoteName(rootName))
        return spellChord(rootName, type);
    const int rootLetter = letterOf(rootName);
    const int r = noteindex(rootName);
    ToneSlots tones{};
    tones[0] = std::string(rootName);
    for (int k = 1; k < type.toneCount; ++k) {
        const Degree degree = type.tones[static_cast<std::size_t>(k - 1)].degree;
        // Degrees count from 1, hence the - 1. For the minor third of Gb, letter 4 + 3 - 1 = 6 is
        // B and pitch 6 + 3 = 9 lies two below B's 11, giving Bbb. A ninth runs past B, and
        // letterName wraps both letter and pitch.
        tones[static_cast<std::size_t>(k)] = letterName(rootLetter + degree.number - 1, r + semitones(degree));
    }
    return tones;
}

ToneSlots spellByDegree(std::string_view rootName, const Formula& formula)
{
    return spellByDegree(rootName, typeOf(formula));
}

} // namespace tonvista::chords
