// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace tonvista::chords {

/// The table a tone's name is taken from.
enum class NameTable : unsigned char { Sharp, Flat };

/// One tone above the root: its distance in semitones and its naming table.
struct FormulaTone {
    int distance = 0;
    NameTable table = NameTable::Sharp;
};

inline constexpr int kMaxTonesAboveRoot = 6;

/// One row of the formula list: its text, its tone count (root included) and
/// its tones above the root in the order they fill `tones` slots 1, 2, ...
struct Formula {
    std::string_view text;
    int toneCount = 0;
    std::array<FormulaTone, kMaxTonesAboveRoot> tones{};
};

inline constexpr int kFormulaCount = 54;

namespace detail {
inline constexpr NameTable S = NameTable::Sharp;
inline constexpr NameTable F = NameTable::Flat;
} // namespace detail

// Which table names a tone is fixed per row and tone, not derived from the
// interval: the major third of "9" is spelled with a flat, that of "7" with a
// sharp. The rows are kept exactly as the chord reference has always had them.
inline constexpr std::array<Formula, kFormulaCount> formulas = [] {
    using detail::S;
    using detail::F;
    return std::array<Formula, kFormulaCount>{
        Formula{"maj", 3, {{{4, S}, {7, S}}}},
        Formula{"m", 3, {{{3, F}, {7, S}}}},
        Formula{"5", 2, {{{7, S}}}},
        Formula{"7", 4, {{{4, S}, {7, S}, {10, F}}}},
        Formula{"maj7", 4, {{{4, S}, {7, S}, {11, S}}}},
        Formula{"m7", 4, {{{3, F}, {7, S}, {10, F}}}},
        Formula{"m/maj7", 4, {{{3, F}, {7, S}, {11, S}}}},
        Formula{"sus4", 3, {{{5, S}, {7, S}}}},
        Formula{"sus2", 3, {{{2, F}, {7, S}}}},
        Formula{"6", 4, {{{4, S}, {7, S}, {9, S}}}},
        Formula{"m6", 4, {{{3, S}, {7, S}, {9, S}}}},
        Formula{"9", 5, {{{4, F}, {7, S}, {10, F}, {14, S}}}},
        Formula{"m9", 5, {{{3, F}, {7, S}, {10, F}, {14, S}}}},
        Formula{"maj9", 5, {{{4, F}, {7, S}, {11, S}, {14, S}}}},
        Formula{"m/maj9", 5, {{{3, F}, {7, S}, {11, S}, {14, S}}}},
        Formula{"11", 6, {{{4, F}, {7, S}, {10, F}, {14, S}, {17, S}}}},
        Formula{"m11", 6, {{{3, F}, {7, S}, {10, F}, {14, S}, {17, S}}}},
        Formula{"maj11", 6, {{{4, F}, {7, S}, {11, S}, {14, S}, {17, S}}}},
        Formula{"m/maj11", 6, {{{3, F}, {7, S}, {11, S}, {14, S}, {17, S}}}},
        Formula{"13", 7, {{{4, F}, {7, S}, {10, F}, {14, S}, {17, S}, {21, S}}}},
        Formula{"m13", 7, {{{3, F}, {7, S}, {10, F}, {14, S}, {17, S}, {21, S}}}},
        Formula{"maj13", 7, {{{4, S}, {7, S}, {11, S}, {14, S}, {17, S}, {21, S}}}},
        Formula{"m/maj13", 7, {{{3, F}, {7, S}, {11, S}, {14, S}, {17, S}, {21, S}}}},
        Formula{"add9", 4, {{{4, S}, {7, S}, {14, S}}}},
        Formula{"madd9", 4, {{{3, F}, {7, S}, {14, S}}}},
        Formula{"6add9", 5, {{{4, F}, {7, S}, {9, S}, {14, S}}}},
        Formula{"m6add9", 5, {{{3, F}, {7, S}, {9, S}, {14, S}}}},
        Formula{"7add11", 5, {{{4, S}, {7, S}, {10, F}, {17, S}}}},
        Formula{"maj7add11", 5, {{{4, S}, {7, S}, {11, S}, {17, S}}}},
        Formula{"m7add11", 5, {{{3, F}, {7, S}, {10, F}, {17, S}}}},
        Formula{"m/maj7add11", 5, {{{3, F}, {7, S}, {11, S}, {17, S}}}},
        Formula{"7add6", 5, {{{4, S}, {7, S}, {9, S}, {10, F}}}},
        Formula{"maj7add6", 5, {{{4, S}, {7, S}, {9, S}, {11, S}}}},
        Formula{"m7add6", 5, {{{3, F}, {7, S}, {9, S}, {10, F}}}},
        Formula{"m/maj7add6", 5, {{{3, F}, {7, S}, {9, S}, {11, S}}}},
        Formula{"7b5", 4, {{{4, S}, {6, F}, {10, F}}}},
        Formula{"7#5", 4, {{{4, S}, {8, S}, {10, F}}}},
        Formula{"7b9", 5, {{{4, S}, {7, S}, {10, F}, {13, F}}}},
        Formula{"7#9", 5, {{{4, S}, {7, S}, {10, F}, {15, S}}}},
        Formula{"7#5b9", 5, {{{4, S}, {8, S}, {10, F}, {13, F}}}},
        Formula{"m7b5", 4, {{{3, F}, {6, F}, {10, F}}}},
        Formula{"m7#5", 4, {{{3, F}, {8, S}, {10, F}}}},
        Formula{"m7b9", 5, {{{3, F}, {7, S}, {10, F}, {13, F}}}},
        Formula{"9#11", 6, {{{4, F}, {7, S}, {10, F}, {14, F}, {18, S}}}},
        Formula{"6sus2", 4, {{{2, S}, {7, S}, {9, S}}}},
        Formula{"6sus4", 4, {{{5, S}, {7, S}, {9, S}}}},
        Formula{"7sus2", 4, {{{2, S}, {7, S}, {10, F}}}},
        Formula{"7sus4", 4, {{{5, S}, {7, S}, {10, F}}}},
        Formula{"maj7sus2", 4, {{{2, S}, {7, S}, {11, S}}}},
        Formula{"maj7sus4", 4, {{{5, S}, {7, S}, {11, S}}}},
        Formula{"9sus4", 5, {{{5, F}, {7, S}, {10, F}, {14, S}}}},
        Formula{"maj9sus4", 5, {{{5, F}, {7, S}, {11, S}, {14, S}}}},
        Formula{"11sus2", 6, {{{2, F}, {7, S}, {10, F}, {14, S}, {17, S}}}},
        Formula{"maj11sus2", 6, {{{2, F}, {7, S}, {11, S}, {14, S}, {17, S}}}},    };
}();

namespace detail {
constexpr bool formulasAreWellFormed()
{
    for (const Formula& row : formulas) {
        if (row.text.empty() || row.toneCount < 2 || row.toneCount > kMaxTonesAboveRoot + 1)
            return false;
        for (int k = 0; k < kMaxTonesAboveRoot; ++k) {
            const int d = row.tones[static_cast<std::size_t>(k)].distance;
            const bool used = k < row.toneCount - 1;
            if (used ? (d < 2 || d > 21) : d != 0)
                return false;
        }
    }
    return true;
}
} // namespace detail

static_assert(detail::formulasAreWellFormed(),
              "every formula has 2 to 7 tones, each 2 to 21 semitones above the root");
static_assert(formulas[0].text == "maj" && formulas[53].text == "maj11sus2");

/// What the formula of `row` adds to the root's name in the chord's name: nothing for the first
/// formula, major, and nothing for no formula (-1); else its list text.
[[nodiscard]] constexpr std::string_view chordSuffix(int row)
{
    return row <= 0 || row >= kFormulaCount ? std::string_view() : formulas[static_cast<std::size_t>(row)].text;
}

static_assert(chordSuffix(0).empty() && chordSuffix(-1).empty() && chordSuffix(1) == "m");

/// Row index of the formula whose list text is exactly `text`, or -1.
[[nodiscard]] constexpr int formulaIndex(std::string_view text)
{
    for (int i = 0; i < kFormulaCount; ++i)
        if (formulas[static_cast<std::size_t>(i)].text == text)
            return i;
    return -1;
}

} // namespace tonvista::chords
