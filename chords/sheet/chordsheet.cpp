// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/sheet/chordsheet.h"

#include "chords/keyboard/keyboardpicture.h"
#include "chords/voicing/voicedtonename.h"

#include <algorithm>
#include <utility>

namespace tonvista::chords {

namespace {

// Builds chord sheets and works out where their diagrams go, without drawing anything. The sheet
// builders turn a voiced progression or one chord's inversions into diagrams of a name, a line of
// tones and either lit keys or two hands' notes. layoutSheet() then gives each diagram a place
// with the same index, all in points. Whether a diagram has hands decides its keyboard's height
// and width.
inline constexpr double kMargin = 40;
inline constexpr double kTitleHeight = 36;
inline constexpr double kColumnGap = 24;
inline constexpr double kLineHeight = 16;
inline constexpr double kRowGap = 18;
inline constexpr int kColumns = 2;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

LitKeys keysOf(const Voicing& voicing)
{
    LitKeys keys{};
    // Key 0 is the lowest voiced note, 48, so note 60 lights key 12. Notes outside the picture are
    // skipped, as they would index past the array.
    for (int note : voicing)
        if (note >= kLowestVoicedNote && note <= kHighestVoicedNote)
            keys[at(note - kLowestVoicedNote)] = true;
    return keys;
}

} // namespace

SheetLayout layoutSheet(const ChordSheet& sheet)
{
    SheetLayout layout;
    layout.pageWidth = sheet.paper == PaperSize::A4 ? 595.28 : 612;
    layout.pageHeight = sheet.paper == PaperSize::A4 ? 841.89 : 792;
    layout.title = {kMargin, kMargin, layout.pageWidth - 2 * kMargin, kTitleHeight};

    const double columnWidth = (layout.pageWidth - 2 * kMargin - (kColumns - 1) * kColumnGap) / kColumns;
    // One two-hand diagram sets the keyboard height for the whole sheet, so all rows are equally
    // high and a position follows from the index alone.
    const bool hands = std::any_of(sheet.diagrams.begin(), sheet.diagrams.end(),
                                   [](const SheetDiagram& diagram) { return diagram.hasHands(); });
    const double keyboardHeight = hands ? kHandsKeyboardHeight : columnWidth * kPictureHeight / kPictureWidth;
    const double rowHeight = 2 * kLineHeight + keyboardHeight + kRowGap;
    const double top = kMargin + kTitleHeight;
    // The last row needs no gap below it, hence the added kRowGap. On A4 with lit keys a row is
    // about 159.48 high and 743.89 / 159.48 gives 4 rows. At least one row keeps perPage from
    // being zero in the divisions below.
    const int rows = std::max(1, static_cast<int>((layout.pageHeight - top - kMargin + kRowGap) / rowHeight));
    const int perPage = rows * kColumns;

    const int count = static_cast<int>(sheet.diagrams.size());
    // Rounds up: with 8 to a page, 9 diagrams give (9 + 7) / 8 = 2 pages. An empty sheet still has
    // one page for its title.
    layout.pageCount = std::max(1, (count + perPage - 1) / perPage);
    for (int i = 0; i < count; ++i) {
        // With 8 to a page, diagram 11 is on page 1 at place 3: second column, second row.
        const int onPage = i % perPage;
        const double x = kMargin + (onPage % kColumns) * (columnWidth + kColumnGap);
        const double y = top + (onPage / kColumns) * rowHeight;
        const SheetDiagram& diagram = sheet.diagrams[at(i)];
        // The width follows the height's scale, so keys are equally large for narrow and wide
        // spans until the column's width caps them.
        const double width = diagram.hasHands()
            ? std::min(columnWidth, keyboardHeight * spanWidth(diagram.span) / kPictureHeight)
            : columnWidth;
        layout.places.push_back({i / perPage,
                                 {x, y, columnWidth, kLineHeight},
                                 {x, y + kLineHeight, columnWidth, kLineHeight},
                                 {x, y + 2 * kLineHeight, width, keyboardHeight}});
    }
    return layout;
}

std::vector<std::string> voicingTones(const SymbolChord& chord, const Voicing& voicing, bool byDegree)
{
    std::vector<std::string> tones;
    for (int note : voicing)
        tones.push_back(voicedToneName(chord, note, byDegree));
    return tones;
}

std::string spelledVoicing(const SymbolChord& chord, const Voicing& voicing, bool byDegree)
{
    std::string text;
    for (const std::string& tone : voicingTones(chord, voicing, byDegree))
        text += (text.empty() ? "" : " ") + tone;
    return text;
}

ChordSheet progressionSheet(const Progression& progression, const std::vector<Voicing>& voicings,
                            std::string title, PaperSize paper, bool byDegree)
{
    ChordSheet sheet{std::move(title), paper, {}};
    // Chords and voicings are paired by index, and the shorter list ends the sheet.
    for (std::size_t i = 0; i < voicings.size() && i < progression.chords.size(); ++i) {
        const SymbolChord& chord = progression.chords[i].chord;
        // The empty hands make hasHands() false, which selects the lit-key drawing.
        sheet.diagrams.push_back({chord.name, spelledVoicing(chord, voicings[i], byDegree), keysOf(voicings[i]), {}, {}, {}});
    }
    return sheet;
}

ChordSheet progressionSheet(const Progression& progression, const std::vector<HandVoicing>& hands,
                            std::string title, PaperSize paper, bool byDegree)
{
    ChordSheet sheet{std::move(title), paper, {}};
    for (std::size_t i = 0; i < hands.size() && i < progression.chords.size(); ++i) {
        const SymbolChord& chord = progression.chords[i].chord;
        const Voicing notes = hands[i].notes();
        // The span covers both hands' notes together, and the lit keys stay empty because the
        // hands are drawn instead.
        sheet.diagrams.push_back({chord.name, spelledVoicing(chord, notes, byDegree), {}, hands[i].left,
                                  hands[i].right, spanOf(notes)});
    }
    return sheet;
}

ChordSheet inversionsSheet(const SymbolChord& chord, PaperSize paper, bool byDegree)
{
    ChordSheet sheet{chord.name, paper, {}};
    // A negative inversion marks a bass outside the chord. readChordSymbol() puts it in slot 0, so
    // the turning starts at slot 1 and n leaves it out.
    const int fixed = chord.inversion < 0 ? 1 : 0;
    const int n = chord.toneCount - fixed;
    ToneSlots table = chord.tableTones;
    ToneSlots names = byDegree ? chord.theoryTones : chord.tableTones;
    // Back to root position first, so the sheet starts with it.
    const int turn = chord.inversion > 0 ? n - chord.inversion : 0;
    // Both arrays must turn alike, or the names would no longer match the lit keys.
    std::rotate(table.begin() + fixed, table.begin() + fixed + turn, table.begin() + fixed + n);
    std::rotate(names.begin() + fixed, names.begin() + fixed + turn, names.begin() + fixed + n);
    for (int k = 0; k < n; ++k) {
        // names[0] is the bass of this turn, so a C chord yields C, C/E and C/G.
        std::string name = fixed == 0 && k == 0 ? chord.root + chord.suffix
                           : fixed == 0         ? chord.root + chord.suffix + '/' + names[0]
                                                : chord.name;
        std::string tones;
        for (int t = 0; t < chord.toneCount; ++t)
            tones += (t == 0 ? "" : " ") + names[at(t)];
        sheet.diagrams.push_back({std::move(name), std::move(tones), lightKeys(table[0], table), {}, {}, {}});
        // Moves the lowest tone to the top for the next diagram: C E G becomes E G C.
        std::rotate(table.begin() + fixed, table.begin() + fixed + 1, table.begin() + fixed + n);
        std::rotate(names.begin() + fixed, names.begin() + fixed + 1, names.begin() + fixed + n);
        if (fixed == 1)
            break;
    }
    return sheet;
}

} // namespace tonvista::chords
