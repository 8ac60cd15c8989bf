// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a chord symbol. The reader either gives a chord of 2 to 8 tones that lights
// keys of the window and whose name reads back as the same chord, or an error that points into
// the text.

#include "chords/symbols/chordsymbol.h"
#include "fuzz/fuzzinput.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using tonvista::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view symbol(reinterpret_cast<const char*>(data), size);
    const tonvista::chords::SymbolReading reading = tonvista::chords::readChordSymbol(symbol);
    if (!reading.ok()) {
        require(reading.error().position <= size, "an error points into the symbol");
        require(!reading.error().message.empty(), "an error says why");
        return 0;
    }
    const tonvista::chords::SymbolChord& chord = reading.chord();
    require(chord.toneCount >= 2 && chord.toneCount <= 8, "a chord has 2 to 8 tones");
    require(std::count(chord.keys.begin(), chord.keys.end(), 1) >= 1, "a chord lights keys");
    require(chord.keys[23] == 0 && chord.keys[24] == 0, "keys 23 and 24 stay unlit");
    const tonvista::chords::SymbolReading again = tonvista::chords::readChordSymbol(chord.name);
    require(again.ok() && again.chord().keys == chord.keys && again.chord().type == chord.type,
            "the canonical name reads back as the same chord");
    return 0;
}
