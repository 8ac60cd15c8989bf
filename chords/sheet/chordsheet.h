// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"
#include "chords/progressions/progression.h"
#include "chords/progressions/voiceleading.h"
#include "chords/keyboard/keyspan.h"
#include "chords/voicing/handvoicing.h"

#include <string>
#include <vector>

namespace tonvista::chords {

/// One keyboard diagram of a sheet: the chord's name, its tones and either the keys it lights on
/// the window's 25 keys or, for a chord voiced for two hands, each hand's notes on a keyboard
/// just wide enough for them.
struct SheetDiagram {
    std::string name;
    std::string tones;
    LitKeys keys{};
    std::vector<int> left;  ///< MIDI notes; none for a diagram of lit keys
    std::vector<int> right;
    KeySpan span;           ///< of a diagram of two hands

    [[nodiscard]] bool hasHands() const { return !left.empty() || !right.empty(); }
};

enum class PaperSize { A4, Letter };

struct ChordSheet {
    std::string title;
    PaperSize paper = PaperSize::A4;
    std::vector<SheetDiagram> diagrams;
};

/// A rectangle on the page, in points (1/72 inch) from the page's top left corner.
struct SheetBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Where one diagram goes: its page, its name line, its tones line and its keyboard, whose
/// 451 x 201 picture is scaled into `keyboard`.
struct SheetPlace {
    int page = 0;
    SheetBox name;
    SheetBox tones;
    SheetBox keyboard;
};

struct SheetLayout {
    double pageWidth = 0;
    double pageHeight = 0;
    int pageCount = 1;
    SheetBox title; ///< on every page
    std::vector<SheetPlace> places;
};

/// The height in points of a two-hand diagram's keyboard: low enough for six rows of two on a page.
inline constexpr double kHandsKeyboardHeight = 56;

/// The diagrams in order, two a row, as many rows as fit below the title, then the next page. A
/// sheet of two-hand diagrams keeps their keyboards kHandsKeyboardHeight high, each as wide as
/// its span is at that height, at most the column's width.
[[nodiscard]] SheetLayout layoutSheet(const ChordSheet& sheet);

/// One diagram per chord of the progression, lit as its voicing sounds, its tones spelled by
/// harmony or, with `byDegree` false, from the classic tables.
[[nodiscard]] ChordSheet progressionSheet(const Progression& progression, const std::vector<Voicing>& voicings,
                                          std::string title, PaperSize paper = PaperSize::A4,
                                          bool byDegree = true);

/// One diagram per chord of the progression, both hands on a keyboard of whole octaves just wide
/// enough for them, tones spelled from the lowest note up, by harmony or, with `byDegree` false,
/// from the classic tables.
[[nodiscard]] ChordSheet progressionSheet(const Progression& progression, const std::vector<HandVoicing>& hands,
                                          std::string title, PaperSize paper = PaperSize::A4,
                                          bool byDegree = true);

/// The chord and each of its inversions, in close position from each bass as the window lights
/// them, root position first; a chord over a bass that is no chord tone is the one diagram.
[[nodiscard]] ChordSheet inversionsSheet(const SymbolChord& chord, PaperSize paper = PaperSize::A4,
                                         bool byDegree = true);

/// The names of the voicing's notes, lowest first, as voicedToneName() names them.
[[nodiscard]] std::vector<std::string> voicingTones(const SymbolChord& chord, const Voicing& voicing,
                                                    bool byDegree = true);

/// The same names in one text, a space between them.
[[nodiscard]] std::string spelledVoicing(const SymbolChord& chord, const Voicing& voicing, bool byDegree = true);

} // namespace tonvista::chords
