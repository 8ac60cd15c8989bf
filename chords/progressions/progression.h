// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"
#include "utils/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista::chords {

inline constexpr int kMinTempo = 20;
inline constexpr int kMaxTempo = 400;
inline constexpr int kMaxBeatsPerBar = 32;
/// Far more than any song, and few enough that voicing and drawing them stays quick.
inline constexpr std::size_t kMaxProgressionChords = 1024;
/// Ticks of 10 ms in a minute: a beat at `tempo` beats per minute lasts 6000 / tempo ticks.
inline constexpr int kTicksPerMinute = 6000;

/// The time signature and tempo of a progression; the tempo counts the meter's beats.
struct Meter {
    int beatsPerBar = 4;
    int beatUnit = 4;
    int tempo = 90;
};

/// One chord of a progression, in beats of its meter.
struct ProgressionChord {
    std::string symbol;        ///< as the text writes it
    std::size_t position = 0;  ///< of the symbol in the text
    SymbolChord chord;
    double start = 0;
    double beats = 0;
    int startTick = 0;         ///< the start in ticks of 10 ms, rounded from the beats
    int ticks = 0;             ///< the length in ticks, at least 1
};

struct Progression {
    Meter meter;
    std::vector<ProgressionChord> chords;
};

/// Where and why a progression could not be read; the message names the symbol.
/// What kind of fault a progression has, for a reader to word it in its own language.
enum class ProgressionProblem { NoChord, EmptyBar, NothingToHold, TooManyChords, UnreadableSymbol, TooLong, TooShort };

struct ProgressionError {
    std::size_t position = 0;
    std::string message; ///< in English
    ProgressionProblem problem = ProgressionProblem::NoChord;
    std::string symbol;       ///< the symbol at fault, where one is
    SymbolError symbolError{}; ///< why it cannot be read, for UnreadableSymbol
};

/// Whether the meter and tempo lie in the accepted ranges: 1..32 beats of a whole, half,
/// quarter, eighth, sixteenth or thirty-second note, 20..400 beats per minute.
[[nodiscard]] bool isValidMeter(const Meter& meter);

/// Reads a progression: chord symbols separated by spaces, bars separated by `|`. Without any
/// bar line each symbol fills a bar; a bar of several symbols splits its beats evenly. `%`, or
/// the same symbol again, holds the chord before, which then lasts longer. N.C. (or NC) is a rest:
/// the chord before ends where it stands, and nothing sounds until the next chord (`%` after it
/// holds the rest). A double bar line `||` is one bar line, and so are a line's last bar line and
/// the next line's first; an empty bar (`C | | G`) is an error at its first bar line. A valid
/// meter is assumed.
[[nodiscard]] utils::Result<Progression, ProgressionError> readProgression(std::string_view text,
                                                                         const Meter& meter = {});

} // namespace tonvista::chords
