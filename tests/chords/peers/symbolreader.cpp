// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads chord symbols, one a line on standard input, and writes one line for each: the pitch
// classes it sounds (0 = C, the bass included, rising) and the bass's pitch class, or "-" with the
// reason when the symbol cannot be read. The agreement test compares these with other readers.
#include "chords/symbols/chordsymbol.h"

#include <cstddef>
#include <iostream>
#include <set>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto reading = tonvista::chords::readChordSymbol(line);
        if (!reading.ok()) {
            std::cout << "- " << tonvista::chords::describeSymbolError(line, reading.reason()) << '\n';
            continue;
        }
        const tonvista::chords::SymbolChord& chord = reading.value();
        std::set<int> pitches;
        for (std::size_t key = 0; key < chord.keys.size(); ++key)
            if (chord.keys[key])
                pitches.insert(static_cast<int>(key % 12));
        std::string text;
        for (const int pitch : pitches)
            text += (text.empty() ? "" : ",") + std::to_string(pitch);
        std::cout << text << ' ' << chord.bassPitch << '\n';
    }
    return 0;
}
