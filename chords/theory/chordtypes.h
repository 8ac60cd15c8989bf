// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every chord type Tonvista knows: the 54 formulas of the formula list first, in their order and
// with their tones and spellings unchanged, then the further types. Each row holds its canonical
// name, the other names musicians write for it, and its tones above the root by degree, so that
// the spelling by harmony is exact (the seventh of a diminished seventh is a double-flat seventh,
// not a sixth).
//
// How a chord symbol becomes tones is written at the top of chords/symbols/symbolparser.h. A
// symbol whose tones have exactly the degrees of a row is that row, whatever names it used: C7(#5)
// and C+7 are the formula "7#5". Where lead sheets mean by a formula's text another chord than the
// list stacks (the list's 13 holds the 11th, its 11 the 3rd), the symbol's chord is a further row
// of its own (`symbol` gives the name it reads by), and the formula keeps its tones under a symbol
// name that says them: "13(11)", "9(11)".

#include "chords/theory/formulatable.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tonvista::chords {

/// One degree of a chord above its root: its number (2 to 13) and how far it is raised (+) or
/// lowered (-) from the degree of the root's major scale, 0 for the major scale's own.
struct Degree {
    int number = 0;
    int alteration = 0;

    friend constexpr bool operator==(const Degree&, const Degree&) = default;
};

/// Semitones above the root of the major scale's degree `number` (1 to 14), -1 for none.
[[nodiscard]] constexpr int majorScaleSemitones(int number)
{
    constexpr std::array<int, 7> kScale{0, 2, 4, 5, 7, 9, 11};
    if (number < 1 || number > 14)
        return -1;
    return kScale[static_cast<std::size_t>((number - 1) % 7)] + 12 * ((number - 1) / 7);
}

/// Semitones above the root.
[[nodiscard]] constexpr int semitones(Degree degree)
{
    return majorScaleSemitones(degree.number) + degree.alteration;
}

/// One tone above the root: its degree and the table the classic spelling names it from.
struct ChordTone {
    Degree degree;
    NameTable table = NameTable::Sharp;
};

/// One chord type.
struct ChordType {
    std::string_view name;                               ///< canonical, as a chord name ends
    std::string_view aliases;                            ///< the other names, one space between
    std::string_view symbol;                             ///< the chord symbol's name, where not `name`
    int toneCount = 0;                                   ///< root included
    std::array<ChordTone, kMaxTonesAboveRoot> tones{};   ///< in `tones` order
    bool isFormula = false;                              ///< one of the 54 formulas

    /// Semitones above the root of tone k (0 = the first above the root).
    [[nodiscard]] constexpr int distance(int k) const
    {
        return semitones(tones[static_cast<std::size_t>(k)].degree);
    }
};

/// The table the classic spelling names a degree from, in every chord but the 54 formulas (whose
/// tables are their own): a lowered degree from the flat table, every other from the sharp table,
/// as most rows of the formula list do.
[[nodiscard]] constexpr NameTable classicTable(Degree degree)
{
    return degree.alteration < 0 ? NameTable::Flat : NameTable::Sharp;
}

namespace detail {

inline constexpr Degree n2{2, 0}, b3{3, -1}, n3{3, 0}, n4{4, 0}, b5{5, -1}, n5{5, 0}, s5{5, 1},
    b6{6, -1}, n6{6, 0}, bb7{7, -2}, b7{7, -1}, n7{7, 0}, b9{9, -1}, n9{9, 0}, s9{9, 1}, n11{11, 0},
    s11{11, 1}, b13{13, -1}, n13{13, 0};

constexpr ChordType makeType(std::string_view name, std::string_view aliases,
                             std::initializer_list<Degree> degrees, std::string_view symbol)
{
    ChordType type;
    type.name = name;
    type.aliases = aliases;
    type.symbol = symbol.empty() ? name : symbol;
    std::size_t k = 0;
    for (Degree degree : degrees)
        type.tones[k++].degree = degree;
    type.toneCount = static_cast<int>(k) + 1;
    return type;
}

// The formula of the list with this text: its tones keep their classic names. `symbol` is how a
// chord symbol names it where the list's text reads otherwise as a symbol.
constexpr ChordType formulaType(std::string_view name, std::string_view aliases,
                                std::initializer_list<Degree> degrees, std::string_view symbol)
{
    ChordType type = makeType(name, aliases, degrees, symbol);
    type.isFormula = true;
    const int row = formulaIndex(name);
    for (int k = 0; row >= 0 && k < type.toneCount - 1; ++k)
        type.tones[static_cast<std::size_t>(k)].table =
            formulas[static_cast<std::size_t>(row)].tones[static_cast<std::size_t>(k)].table;
    return type;
}

constexpr ChordType furtherType(std::string_view name, std::string_view aliases,
                                std::initializer_list<Degree> degrees, std::string_view symbol)
{
    ChordType type = makeType(name, aliases, degrees, symbol);
    for (int k = 0; k < type.toneCount - 1; ++k) {
        ChordTone& tone = type.tones[static_cast<std::size_t>(k)];
        tone.table = classicTable(tone.degree);
    }
    return type;
}

} // namespace detail

inline constexpr int kFurtherTypeCount = 42;
inline constexpr int kChordTypeCount = kFormulaCount + kFurtherTypeCount;

inline constexpr std::array<ChordType, kChordTypeCount> chordtypes = [] {
    using namespace detail;
    // A formula of the list, and a further type.
    const auto L = [](std::string_view name, std::string_view aliases, std::initializer_list<Degree> degrees,
                      std::string_view symbol = {}) { return formulaType(name, aliases, degrees, symbol); };
    const auto T = [](std::string_view name, std::string_view aliases, std::initializer_list<Degree> degrees,
                      std::string_view symbol = {}) { return furtherType(name, aliases, degrees, symbol); };
    return std::array<ChordType, kChordTypeCount>{
        L("maj", "M ma Maj", {n3, n5}),
        L("m", "min mi -", {b3, n5}),
        L("5", "no3 (no3) (omit3)", {n5}),
        L("7", "dom7", {n3, n5, b7}),
        L("maj7", "M7 ma7 Δ Δ7 Maj7 ^ ^7 MA7", {n3, n5, n7}),
        L("m7", "min7 mi7 -7", {b3, n5, b7}),
        L("m/maj7", "mmaj7 mM7 m(M7) minmaj7 -maj7 -Δ7 mΔ7 -^7 miMa7", {b3, n5, n7}, "m(maj7)"),
        L("sus4", "sus (sus4)", {n4, n5}),
        L("sus2", "(sus2)", {n2, n5}),
        L("6", "M6 maj6 add6", {n3, n5, n6}),
        L("m6", "min6 mi6 -6", {b3, n5, n6}),
        L("9", "dom9 7(9) 7add9", {n3, n5, b7, n9}),
        L("m9", "min9 mi9 -9 m7(9)", {b3, n5, b7, n9}),
        L("maj9", "M9 ma9 Δ9 maj7(9) ^9", {n3, n5, n7, n9}),
        L("m/maj9", "mmaj9 mM9 -maj9 mΔ9 -^9", {b3, n5, n7, n9}, "m(maj9)"),
        L("11", "9add11 7(9,11)", {n3, n5, b7, n9, n11}, "9(11)"),
        L("m11", "min11 -11 m9(11)", {b3, n5, b7, n9, n11}),
        L("maj11", "M11 Δ11 maj9(11)", {n3, n5, n7, n9, n11}),
        L("m/maj11", "mmaj11 mM11", {b3, n5, n7, n9, n11}, "m(maj11)"),
        L("13", "13add11 9(11,13)", {n3, n5, b7, n9, n11, n13}, "13(11)"),
        L("m13", "min13 -13", {b3, n5, b7, n9, n11, n13}),
        L("maj13", "maj13add11 M13(11) Δ13(11)", {n3, n5, n7, n9, n11, n13}, "maj13(11)"),
        L("m/maj13", "mmaj13 mM13", {b3, n5, n7, n9, n11, n13}, "m(maj13)"),
        L("add9", "(add9) Madd9 majadd9", {n3, n5, n9}),
        L("madd9", "m(add9) -add9 minadd9", {b3, n5, n9}),
        L("6add9", "6/9 69 6(9) 6(add9)", {n3, n5, n6, n9}),
        L("m6add9", "m6/9 m69 -6/9 m6(9)", {b3, n5, n6, n9}),
        L("7add11", "7(11) 7(add11)", {n3, n5, b7, n11}),
        L("maj7add11", "maj7(11) maj7(add11) Δ7add11", {n3, n5, n7, n11}),
        L("m7add11", "m7(11) m7(add11) -7add11", {b3, n5, b7, n11}),
        L("m/maj7add11", "mmaj7add11 mM7add11", {b3, n5, n7, n11}, "m(maj7)add11"),
        L("7add6", "7(6) 7(add6)", {n3, n5, n6, b7}),
        L("maj7add6", "maj7(6) maj7(add6) Δ7add6", {n3, n5, n6, n7}),
        L("m7add6", "m7(6) m7(add6)", {b3, n5, n6, b7}),
        L("m/maj7add6", "mmaj7add6", {b3, n5, n6, n7}, "m(maj7)add6"),
        L("7b5", "7(b5) 7-5", {n3, b5, b7}),
        L("7#5", "7(#5) 7+5 +7 aug7 7+ 7aug", {n3, s5, b7}),
        L("7b9", "7(b9) 7-9", {n3, n5, b7, b9}),
        L("7#9", "7(#9) 7+9", {n3, n5, b7, s9}),
        L("7#5b9", "7(#5,b9) 7b9#5 +7b9 aug7b9", {n3, s5, b7, b9}),
        L("m7b5", "ø ø7 m7(b5) -7b5 min7b5 m7-5 h h7", {b3, b5, b7}),
        L("m7#5", "m7(#5) -7#5 m7+5", {b3, s5, b7}),
        L("m7b9", "m7(b9) -7b9", {b3, n5, b7, b9}),
        L("9#11", "9(#11) 9+11", {n3, n5, b7, n9, s11}),
        L("6sus2", "6(sus2)", {n2, n5, n6}),
        L("6sus4", "6sus 6(sus4)", {n4, n5, n6}),
        L("7sus2", "7(sus2)", {n2, n5, b7}),
        L("7sus4", "7sus 7(sus4)", {n4, n5, b7}),
        L("maj7sus2", "maj7(sus2) Δ7sus2", {n2, n5, n7}),
        L("maj7sus4", "maj7sus Δ7sus4", {n4, n5, n7}),
        L("9sus4", "9sus 9(sus4)", {n4, n5, b7, n9}),
        L("maj9sus4", "maj9sus Δ9sus4", {n4, n5, n7, n9}),
        L("11sus2", "11(sus2)", {n2, n5, b7, n9, n11}),
        L("maj11sus2", "maj11(sus2)", {n2, n5, n7, n9, n11}),

        T("dim", "° o mb5 m(b5) -b5", {b3, b5}),
        T("aug", "+ (#5)", {n3, s5}),
        T("°7", "dim7 o7", {b3, b5, bb7}),
        T("m9b5", "ø9 m9(b5) -9b5 h9", {b3, b5, b7, n9}),
        T("m(maj7)b5", "mmaj7b5 mM7b5 dim(maj7) °(maj7)", {b3, b5, n7}),
        T("maj7#5", "+maj7 augmaj7 maj7(#5) +M7 Δ7#5 +Δ7", {n3, s5, n7}),
        T("maj7b5", "maj7(b5) Δ7b5 M7b5", {n3, b5, n7}),
        T("maj7#11", "maj7(#11) Δ7#11 M7#11 Δ#11 maj#11 ^7#11 maj7#4", {n3, n5, n7, s11}),
        T("maj9#11", "maj9(#11) Δ9#11 M9#11", {n3, n5, n7, n9, s11}),
        T("7#11", "7(#11) 7+11 7#4", {n3, n5, b7, s11}),
        T("7b13", "7(b13) 7-13", {n3, b7, b13}),
        T("7b5b9", "7(b5,b9) 7b9b5", {n3, b5, b7, b9}),
        T("7b5#9", "7(b5,#9) 7#9b5", {n3, b5, b7, s9}),
        T("7#5#9", "7(#5,#9) 7#9#5 +7#9 aug7#9", {n3, s5, b7, s9}),
        T("7b9b13", "7(b9,b13) 7b13b9", {n3, b7, b9, b13}),
        T("7#9b13", "7(#9,b13) 7b13#9", {n3, b7, s9, b13}),
        T("7b9#11", "7(b9,#11) 7#11b9", {n3, n5, b7, b9, s11}),
        T("9b5", "9(b5) 9-5", {n3, b5, b7, n9}),
        T("9#5", "9(#5) 9+5 +9 aug9", {n3, s5, b7, n9}),
        T("13b9", "13(b9) 13-9", {n3, n5, b7, b9, n13}),
        T("13#11", "13(#11) 13+11", {n3, n5, b7, n9, s11, n13}),
        T("13no11", "13(no11) 13omit11 dom13 7(9,13) 9(13)", {n3, n5, b7, n9, n13}, "13"),
        T("maj13no11", "M13 Δ13 ^13 ma13 Maj13 maj13(no11)", {n3, n5, n7, n9, n13}, "maj13"),
        T("11no3", "dom11 11(no3)", {n5, b7, n9, n11}, "11"),
        T("7alt", "alt 7alt. alt. altered 7altered", {n3, b7, b9, s9, s11, b13}),
        T("sus2sus4", "sus24 sus4sus2", {n2, n4, n5}),
        T("7b9#9", "7(b9,#9) 7#9b9", {n3, n5, b7, b9, s9}),
        T("mb6", "m(b6) -b6 mi(b6)", {b3, n5, b6}),
        T("13sus4", "13sus 13(sus4)", {n4, n5, b7, n9, n13}),
        T("maj13#11", "maj13(#11) Δ13#11 ^13#11 M13#11", {n3, n5, n7, n9, s11, n13}),
        T("9b13", "9(b13)", {n3, b7, n9, b13}),
        T("11b9", "11(b9)", {n5, b7, b9, n11}),
        T("6/9#11", "69#11 6/9(#11)", {n3, n5, n6, n9, s11}),
        T("add11", "(add11) majadd11", {n3, n5, n11}),
        T("madd11", "m(add11) -add11 minadd11", {b3, n5, n11}),
        T("7sus4b9", "7sus4(b9) 7susb9 7sus(b9)", {n4, n5, b7, b9}),
        T("7no3", "7(no3) 7omit3", {n5, b7}),
        T("7no5", "7(no5) 7omit5", {n3, b7}),
        T("maj7no3", "maj7(no3) Δ7no3", {n5, n7}),
        T("maj7no5", "maj7(no5) Δ7no5", {n3, n7}),
        T("m7no5", "m7(no5) -7no5", {b3, b7}),
        T("9no5", "9(no5) 9omit5", {n3, b7, n9}),
    };
}();

namespace detail {

constexpr bool sameDistances(const ChordType& a, const ChordType& b)
{
    if (a.toneCount != b.toneCount)
        return false;
    for (int k = 0; k < a.toneCount - 1; ++k)
        if (a.distance(k) != b.distance(k))
            return false;
    return true;
}

constexpr bool formulasComeFirstUnchanged()
{
    for (int row = 0; row < kFormulaCount; ++row) {
        const Formula& formula = formulas[static_cast<std::size_t>(row)];
        const ChordType& type = chordtypes[static_cast<std::size_t>(row)];
        if (!type.isFormula || type.name != formula.text || type.toneCount != formula.toneCount)
            return false;
        for (int k = 0; k < type.toneCount - 1; ++k) {
            const FormulaTone& tone = formula.tones[static_cast<std::size_t>(k)];
            if (type.distance(k) != tone.distance || type.tones[static_cast<std::size_t>(k)].table != tone.table)
                return false;
        }
    }
    for (int row = kFormulaCount; row < kChordTypeCount; ++row)
        if (chordtypes[static_cast<std::size_t>(row)].isFormula)
            return false;
    return true;
}

// Tones rise from the root, within two octaves, and no two rows share their tones, so a symbol
// names one row at most.
constexpr bool typesAreWellFormed()
{
    for (int row = 0; row < kChordTypeCount; ++row) {
        const ChordType& type = chordtypes[static_cast<std::size_t>(row)];
        if (type.name.empty() || type.toneCount < 2 || type.toneCount > kMaxTonesAboveRoot + 1)
            return false;
        int below = 0;
        for (int k = 0; k < type.toneCount - 1; ++k) {
            const int d = type.distance(k);
            if (d <= below || d > 23)
                return false;
            below = d;
        }
        for (int other = 0; other < row; ++other)
            if (sameDistances(type, chordtypes[static_cast<std::size_t>(other)]))
                return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::formulasComeFirstUnchanged(),
              "the first 54 chord types are the formulas, in order, with their tones and tables");
static_assert(detail::typesAreWellFormed(),
              "every chord type has 2 to 7 rising tones within two octaves, and no two share them");

/// The aliases of `type`, one by one.
[[nodiscard]] inline std::vector<std::string_view> aliasList(const ChordType& type)
{
    std::vector<std::string_view> names;
    std::string_view rest = type.aliases;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        names.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return names;
}

/// What the chord type of `row` adds to the root's name in a chord symbol's canonical name: as
/// chordTypeSuffix(), but for the formulas whose list text reads otherwise as a symbol ("m(maj7)",
/// not "m/maj7", which reads as a slash chord; "13(11)" for the list's 13, which holds the 11th).
[[nodiscard]] constexpr std::string_view symbolSuffix(int row)
{
    if (row <= 0 || row >= kChordTypeCount)
        return {};
    return chordtypes[static_cast<std::size_t>(row)].symbol;
}

/// Row of the chord type whose tones lie exactly these semitones above the root (`degrees`
/// rising), or -1.
[[nodiscard]] inline int chordTypeOf(const std::vector<Degree>& degrees)
{
    for (int row = 0; row < kChordTypeCount; ++row) {
        const ChordType& type = chordtypes[static_cast<std::size_t>(row)];
        if (type.toneCount != static_cast<int>(degrees.size()) + 1)
            continue;
        bool same = true;
        for (int k = 0; same && k < type.toneCount - 1; ++k)
            same = type.distance(k) == semitones(degrees[static_cast<std::size_t>(k)]);
        if (same)
            return row;
    }
    return -1;
}

/// Row of the chord type whose canonical name is exactly `name`, or -1.
[[nodiscard]] constexpr int chordTypeIndex(std::string_view name)
{
    for (int i = 0; i < kChordTypeCount; ++i)
        if (chordtypes[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

/// What the chord type of `row` adds to the root's name in a chord's name: nothing for major,
/// else its canonical name; the formulas' rows as chordSuffix() names them.
[[nodiscard]] constexpr std::string_view chordTypeSuffix(int row)
{
    if (row < 0 || row >= kChordTypeCount)
        return {};
    return row < kFormulaCount ? chordSuffix(row) : chordtypes[static_cast<std::size_t>(row)].name;
}

} // namespace tonvista::chords
