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

/// A section label (`[Chorus]`) where it starts a bar as played, repeats played out; it sounds as nothing.
struct ProgressionSection {
    std::string label;         ///< the text between the brackets, without its outer spaces
    std::size_t position = 0;  ///< of the `[` in the text
    std::size_t bar = 0;       ///< the bar it starts, counted from 0 as played
    double start = 0;          ///< in beats
};

struct Progression {
    Meter meter;
    std::vector<ProgressionChord> chords;
    std::vector<ProgressionSection> sections;
};

/// Where and why a progression could not be read; the message names the symbol.
/// What kind of fault a progression has, for a reader to word it in its own language.
enum class ProgressionProblem {
    NoChord,
    EmptyBar,
    NothingToHold,
    TooManyChords,
    UnreadableSymbol,
    TooLong,
    TooShort,
    BarTooFull,        ///< more symbols and slashes than the bar has beats
    NestedRepeat,      ///< `|:` inside an open repeat
    UnclosedRepeat,    ///< `|:` without its `:|`
    BadRepeatCount,    ///< `xN` with N outside 1..kMaxRepeatCount
    CountWithoutBar,   ///< `xN` with no bar or repeat just before it
    UnclosedSection,   ///< `[` without its `]` on the line
    EmptySection,      ///< `[]`
    SectionWithoutBar, ///< a label with no bar after it
};

/// The most times `xN` plays a bar or a repeat.
inline constexpr int kMaxRepeatCount = 99;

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

/// Reads a progression written as a lead sheet: chord symbols separated by spaces, bars separated
/// by `|`. Without any bar line each symbol fills a bar. A double bar line `||` is one bar line, and
/// so are a line's last bar line and the next line's first; an empty bar (`C | | G`) is an error at
/// its first bar line.
///
/// Each symbol, `/`, `%` and N.C. in a bar is a beat mark: as many marks as the bar has beats give
/// each one beat (`C / G /`); fewer split the bar in whole beats, the first marks taking the longer
/// shares as musicians read them: 3 in 4/4 as 2 + 1 + 1, 2 in 3/4 as 2 + 1, 4 in 6/8 as
/// 2 + 2 + 1 + 1, 3 in 5/4 as 2 + 2 + 1 (each mark gets beats / marks, and the first beats % marks
/// marks one beat more). More marks than beats is an error at the first mark that does not fit.
/// Without bar lines but with a beat slash, every mark is one beat and the marks fill the bars in
/// turn; the last chord holds to the end of its bar.
///
/// `/`, `%`, or the same symbol again, holds the chord before, which then lasts longer. N.C. (or
/// NC) is a rest: the chord before ends where it stands, and nothing sounds until the next chord
/// (`/` and `%` after it hold the rest).
///
/// `|: ... :|` plays its bars twice; a `:|` without `|:` repeats from the start, or from the end of
/// the repeat before it. `xN` right after a bar (`| C G | x2`, or inside it at its end) plays that
/// bar N times; right after `:|` it plays the repeat N times in all. Repeats do not nest. `[Intro]`,
/// `[A]` or `[Chorus]` labels the bar it starts (it closes a bar that has marks already). A valid
/// meter is assumed.
[[nodiscard]] utils::Result<Progression, ProgressionError> readProgression(std::string_view text,
                                                                         const Meter& meter = {});

} // namespace tonvista::chords
