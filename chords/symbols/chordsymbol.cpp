// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/symbols/chordsymbol.h"

#include "chords/theory/chordspelling.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/keyboard/playstrings.h"

#include <algorithm>

namespace tonvista::chords {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// A written note as the classic tables name it: itself when they hold it, else (Cb, E#, ...)
// the pitch from the table of its own accidental.
std::string tableNote(const WrittenNote& note)
{
    if (isNoteName(note.name))
        return note.name;
    return std::string(tableName(note.pitchClass(), note.accidental < 0 ? NameTable::Flat : NameTable::Sharp));
}

// Slots 0 .. n-1 turned so that slot `first` comes first, as that many clicks on the right
// inversion button turn them.
void rotate(ToneSlots& tones, int n, int first)
{
    std::rotate(tones.begin(), tones.begin() + first, tones.begin() + n);
}

} // namespace

utils::Result<SymbolChord, SymbolError> readChordSymbol(std::string_view symbol)
{
    const utils::Result<SymbolParts, SymbolError> parsed = parseChordSymbol(symbol);
    if (!parsed)
        return utils::Failure{parsed.reason()};
    const SymbolParts& parts = *parsed;

    SymbolChord chord;
    chord.root = parts.root.name;
    chord.rootPitch = parts.root.pitchClass();
    chord.type = chordTypeOf(parts.degrees);
    chord.formula = chord.type >= 0 && chord.type < kFormulaCount ? chord.type : -1;
    chord.suffix = chord.type >= 0 ? std::string(symbolSuffix(chord.type)) : parts.suffix;

    const int n = static_cast<int>(parts.degrees.size()) + 1;
    ToneSlots theory{};
    ToneSlots table{};
    theory[0] = chord.root;
    table[0] = tableNote(parts.root);
    for (int k = 1; k < n; ++k) {
        const Degree degree = parts.degrees[at(k - 1)];
        const int pitch = chord.rootPitch + semitones(degree);
        theory[at(k)] = letterName(parts.root.letter + degree.number - 1, pitch);
        const NameTable from = chord.type >= 0 ? chordtypes[at(chord.type)].tones[at(k - 1)].table
                                               : classicTable(degree);
        table[at(k)] = std::string(tableName(pitch, from));
    }

    chord.toneCount = n;
    chord.bass = chord.root;
    chord.bassPitch = chord.rootPitch;
    chord.name = chord.root + chord.suffix;
    if (parts.hasBass && parts.bass.pitchClass() != chord.rootPitch) {
        chord.bass = parts.bass.name;
        chord.bassPitch = parts.bass.pitchClass();
        chord.name += '/' + chord.bass;
        chord.inversion = -1;
        for (int k = 1; k < n && chord.inversion < 0; ++k)
            if ((chord.rootPitch + semitones(parts.degrees[at(k - 1)])) % 12 == chord.bassPitch)
                chord.inversion = k;
        if (chord.inversion > 0) {
            rotate(theory, n, chord.inversion);
            rotate(table, n, chord.inversion);
            // The bass as the symbol writes it: C°7/A stands on an A, whatever letter the
            // chord's own degree would take (Bbb).
            theory[0] = chord.bass;
        } else {
            std::rotate(theory.begin(), theory.begin() + n, theory.begin() + n + 1);
            std::rotate(table.begin(), table.begin() + n, table.begin() + n + 1);
            theory[0] = chord.bass;
            table[0] = tableNote(parts.bass);
            chord.toneCount = n + 1;
        }
    }
    chord.theoryTones = theory;
    chord.tableTones = table;
    chord.keys = lightKeys(table[0], table);
    chord.block = blockPlayString(chord.keys);
    chord.arpeggio = arpeggioPlayString(chord.keys);
    return chord;
}

std::string describeSymbolError(std::string_view symbol, const SymbolError& error)
{
    const std::string where =
        error.position < symbol.size() ? std::string(symbol.substr(error.position)) : std::string("the end");
    return std::string(symbol) + ": " + error.message + " at " + where;
}

} // namespace tonvista::chords
