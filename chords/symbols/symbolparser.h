// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordtypes.h"
#include "utils/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista::chords {

/// A note as a symbol writes it: a letter and at most one sharp or flat.
struct WrittenNote {
    std::string name; ///< ASCII: "Eb", "F#", "Cb"
    int letter = 0;   ///< 0 = C, 1 = D, ... 6 = B
    int accidental = 0; ///< -1 flat, 0 none, +1 sharp
    [[nodiscard]] int pitchClass() const;
};

/// Why a chord symbol could not be read.
enum class SymbolProblem {
    NoRoot,
    NoSuchExtension,
    AlteredTwice,      ///< of the degree given
    CannotRead,
    AddNeedsDegree,
    NoSuchAddition,
    AlreadyInChord,    ///< the degree given
    NothingToLeaveOut, ///< the degree given is not in the chord
    NoSuchOmission,
    SusOnMinorThird,
    NoThirdToReplace,
    NoSuchSuspension,
    NoBassAfterSlash,
    NoSuchBass,
    UnclosedParenthesis,
    NestedParenthesis,
    UnopenedParenthesis,
    StrayComma,
    TooFewTones,
    TooManyTones,
    SharedKey,
};

/// The problem in English, as the command line reports it: "no such extension", "the 9th is
/// altered twice".
[[nodiscard]] std::string symbolProblemText(SymbolProblem problem, int degree);

/// Where a chord symbol could not be read and why.
struct SymbolError {
    std::size_t position = 0; ///< byte offset of the first character not read
    SymbolProblem problem = SymbolProblem::CannotRead;
    int degree = 0;           ///< the degree the problem is about, where it is about one
    std::string message;      ///< symbolProblemText()
};

/// A chord symbol taken apart by the one rule of chordtypes.h.
struct SymbolParts {
    WrittenNote root;
    std::vector<Degree> degrees; ///< above the root, rising
    std::string suffix;          ///< between the root and the bass, ASCII accidentals
    bool hasBass = false;
    WrittenNote bass;
};

/// Reads `symbol`, or says where and why it cannot.
[[nodiscard]] utils::Result<SymbolParts, SymbolError> parseChordSymbol(std::string_view symbol);

} // namespace tonvista::chords
