// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"
#include "chords/symbols/symbolparser.h"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tonvista::chords {

/// A chord read from its symbol, ready to show and play as the window shows and plays a chord.
struct SymbolChord {
    std::string root;     ///< as the symbol writes it, with # and b: "Eb", "F#", "Cb"
    int rootPitch = 0;    ///< 0 = C
    std::string bass;     ///< the lowest note as the symbol writes it; the root without a slash
    int bassPitch = 0;
    std::string name;     ///< canonical: the root, the type as the tables name it, "/" and the bass
    std::string suffix;   ///< the name's part after the root
    int type = -1;        ///< row of `chordtypes`, -1 for a chord in neither table
    int formula = -1;     ///< row of the formula list, -1 when it is none of the 54
    /// The bass's slot among the chord's tones from the root (0 = root position), -1 when the
    /// bass is no chord tone and is added below the chord.
    int inversion = 0;
    int toneCount = 0;      ///< tones from the bass up, an added bass included
    ToneSlots theoryTones{}; ///< spelled by harmony, one letter per degree, lowest first
    ToneSlots tableTones{};  ///< spelled from the classic sharp and flat tables, lowest first
    LitKeys keys{};         ///< lit within the window that starts at the bass, as the window lights
    std::string block;       ///< the block-play string of the lit keys
    std::string arpeggio;    ///< the arpeggio play string of the lit keys
};

/// A chord, or where and why its symbol could not be read.
class [[nodiscard]] SymbolReading {
public:
    SymbolReading(SymbolChord chord) : m_value(std::move(chord)) {}
    SymbolReading(SymbolError error) : m_value(std::move(error)) {}

    [[nodiscard]] bool ok() const { return std::holds_alternative<SymbolChord>(m_value); }
    explicit operator bool() const { return ok(); }
    /// Only when ok().
    [[nodiscard]] const SymbolChord& chord() const
    {
        assert(ok());
        return std::get<SymbolChord>(m_value);
    }
    /// Only when not ok().
    [[nodiscard]] const SymbolError& error() const
    {
        assert(!ok());
        return std::get<SymbolError>(m_value);
    }

private:
    std::variant<SymbolChord, SymbolError> m_value;
};

/// Reads a chord symbol as musicians write it ("Ebm7b5/Bb", "F#7(#9)", "C°7", "Bbadd9", "Dm/C")
/// by the rule written in chordtypes.h. A symbol that names one of the 54 formulas gives exactly
/// that formula's chord.
[[nodiscard]] SymbolReading readChordSymbol(std::string_view symbol);

/// The error as one line: the symbol, the reason and the text from the first character that
/// could not be read: "Cmaj7#12: no such extension at #12" ("... at the end" past the last).
[[nodiscard]] std::string describeSymbolError(std::string_view symbol, const SymbolError& error);

} // namespace tonvista::chords
