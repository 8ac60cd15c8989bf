// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"
#include "chords/progressions/progression.h"
#include "chords/progressions/voiceleading.h"

#include <string>
#include <vector>

namespace tonvista::chords {

/// One keyboard diagram of a sheet: the chord's name, its tones and the keys its voicing lights
/// on the window's 25 keys (every voicing lies on them).
struct SheetDiagram {
    std::string name;
    std::string tones;
    LitKeys keys{};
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

/// The diagrams in order, two a row, as many rows as fit below the title, then the next page.
[[nodiscard]] SheetLayout layoutSheet(const ChordSheet& sheet);

/// One diagram per chord of the progression, lit as its voicing sounds, its tones spelled by
/// harmony or, with `byDegree` false, from the classic tables.
[[nodiscard]] ChordSheet progressionSheet(const Progression& progression, const std::vector<Voicing>& voicings,
                                          std::string title, PaperSize paper = PaperSize::A4,
                                          bool byDegree = true);

/// The chord and each of its inversions, in close position from each bass as the window lights
/// them, root position first; a chord over a bass that is no chord tone is the one diagram.
[[nodiscard]] ChordSheet inversionsSheet(const SymbolChord& chord, PaperSize paper = PaperSize::A4,
                                         bool byDegree = true);

/// The names of the voicing's notes, lowest first: each the chord's tone of its pitch class,
/// spelled by harmony or, with `byDegree` false, from the classic tables.
[[nodiscard]] std::vector<std::string> voicingTones(const SymbolChord& chord, const Voicing& voicing,
                                                    bool byDegree = true);

/// The same names in one text, a space between them.
[[nodiscard]] std::string spelledVoicing(const SymbolChord& chord, const Voicing& voicing, bool byDegree = true);

} // namespace tonvista::chords
