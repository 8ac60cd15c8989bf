// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/sheet/chordsheet.h"
#include "chords/theory/color.h"

#include <QByteArray>

class QPainter;

namespace tonvista::chords {

/// The colours of the lit keys on a sheet: the window's highlight colours.
struct SheetColors {
    Color whiteKeyColor = kDefaultWhiteKeyColor;
    Color blackKeyColor = kDefaultBlackKeyColor;
};

/// Paints one page of the sheet; the painter's coordinates are the layout's points.
void paintSheetPage(QPainter& painter, const ChordSheet& sheet, const SheetLayout& layout, int page,
                    const SheetColors& colors = {});

/// The sheet as a PDF of its pages.
[[nodiscard]] QByteArray sheetPdf(const ChordSheet& sheet, const SheetColors& colors = {});
/// The sheet as one SVG picture, its pages one below the other.
[[nodiscard]] QByteArray sheetSvg(const ChordSheet& sheet, const SheetColors& colors = {});
/// Pixels per point of sheetPng: 150 dots per inch.
inline constexpr double kPngScale = 150.0 / 72.0;
/// The most pages a PNG stacks, some 28,000 pixels high.
inline constexpr int kMaxPngPages = 16;
/// The sheet as one PNG picture, its pages one below the other, on white; empty for a sheet of
/// more than kMaxPngPages pages.
[[nodiscard]] QByteArray sheetPng(const ChordSheet& sheet, const SheetColors& colors = {});

} // namespace tonvista::chords
