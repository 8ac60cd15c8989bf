// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/qt/chordsheetpainter.h"

#include "chords/keyboard/keyboardpicture.h"
#include "chords/keyboard/keyspan.h"
#include "chords/qt/qpaintercanvas.h"
#include "utils/markuptext.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace tonvista::chords {

namespace {

// Paints a chord sheet and exports it as PDF, SVG or PNG. Each export first has layoutSheet()
// place the diagrams in points, then scales its painter so that one unit is one point, and
// paintSheetPage() does the drawing for all three. The PDF gets real pages, while SVG and PNG
// stack them in one picture. Painters live in an inner block, so that they have finished before
// the bytes are returned or the image is saved.
QRectF rectOf(const SheetBox& box) { return {box.x, box.y, box.width, box.height}; }

// Every text of a sheet is drawn without the characters an SVG page cannot hold (control
// characters among them), so the three formats show the same text.
QString qt(const std::string& text) { return QString::fromStdString(utils::xmlCharactersOnly(text)); }

// Every page, each shifted below the one before.
void paintPagesStacked(QPainter& painter, const ChordSheet& sheet, const SheetLayout& layout,
                       const SheetColors& colors)
{
    for (int page = 0; page < layout.pageCount; ++page) {
        // Without the save and restore the shifts would add up, and the third page would land
        // three page heights down instead of two.
        painter.save();
        painter.translate(0, page * layout.pageHeight);
        paintSheetPage(painter, sheet, layout, page, colors);
        painter.restore();
    }
}

} // namespace

// The layout must come from layoutSheet() on this same sheet, since places and diagrams are paired
// by index. The painter's pen, font and transform are restored at the end.
void paintSheetPage(QPainter& painter, const ChordSheet& sheet, const SheetLayout& layout, int page,
                    const SheetColors& colors)
{
    painter.save();
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixel sizes count in the painter's own units, here points. A point size would be converted
    // by the device's resolution and then scaled again by the transform.
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(rectOf(layout.title), Qt::AlignLeft | Qt::AlignTop, qt(sheet.title));

    for (std::size_t i = 0; i < layout.places.size() && i < sheet.diagrams.size(); ++i) {
        const SheetPlace& place = layout.places[i];
        if (place.page != page)
            continue;
        const SheetDiagram& diagram = sheet.diagrams[i];
        font.setPixelSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(rectOf(place.name), Qt::AlignLeft | Qt::AlignVCenter, qt(diagram.name));
        font.setBold(false);
        font.setPixelSize(11);
        painter.setFont(font);
        painter.drawText(rectOf(place.tones), Qt::AlignLeft | Qt::AlignVCenter, qt(diagram.tones));

        // The keyboard's shift and scale must not reach the next diagram's text, which is placed
        // in page points.
        painter.save();
        painter.translate(place.keyboard.x, place.keyboard.y);
        const int width = diagram.hasHands() ? spanWidth(diagram.span) : kPictureWidth;
        // On A4 a full-width keyboard is 245.64 points wide, a scale of about 0.54 both ways. A
        // two-hand span cut to the column's width is squeezed sideways only.
        painter.scale(place.keyboard.width / width, place.keyboard.height / kPictureHeight);
        QPainterCanvas canvas(painter, kPictureHeight);
        // The sheet's colours go to the lit-key drawing alone; drawHands() is not given them.
        if (diagram.hasHands())
            drawHands(canvas, diagram.span, diagram.left, diagram.right);
        else
            drawKeyboard(canvas, diagram.keys, colors.whiteKeyColor, colors.blackKeyColor);
        painter.restore();
    }
    painter.restore();
}

QByteArray sheetPdf(const ChordSheet& sheet, const SheetColors& colors)
{
    const SheetLayout layout = layoutSheet(sheet);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(sheet.paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter));
        // The layout has its own margins, so its origin has to be the paper's corner.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(qt(sheet.title));
        writer.setCreator(QStringLiteral("Tonvista"));
        QPainter painter(&writer);
        // Points on the whole page, whatever the writer's resolution.
        const double scale = writer.resolution() / 72.0;
        for (int page = 0; page < layout.pageCount; ++page) {
            // The writer already starts on a first page; a new one before page 0 would leave a
            // blank sheet in front.
            if (page > 0)
                writer.newPage();
            painter.save();
            // At 1200 dots per inch the scale is about 16.67, so a 40-point margin becomes some
            // 667 device units.
            painter.scale(scale, scale);
            paintSheetPage(painter, sheet, layout, page, colors);
            painter.restore();
        }
    }
    return bytes;
}

QByteArray sheetSvg(const ChordSheet& sheet, const SheetColors& colors)
{
    const SheetLayout layout = layoutSheet(sheet);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        const QSizeF size(layout.pageWidth, layout.pageHeight * layout.pageCount);
        // The size takes whole numbers, one A4 page rounding to 595 x 842, while the view box
        // keeps the exact 595.28 x 841.89, so drawing coordinates stay the layout's points.
        generator.setSize(size.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), size));
        // At 72 units per inch one unit is one point, which gives the picture the paper's real
        // size.
        generator.setResolution(72);
        // Qt 6.4 writes the title element's text as it is given.
        generator.setTitle(QString::fromStdString(utils::xmlEscaped(sheet.title)));
        QPainter painter(&generator);
        paintPagesStacked(painter, sheet, layout, colors);
    }
    return bytes;
}

QByteArray sheetPng(const ChordSheet& sheet, const SheetColors& colors)
{
    const SheetLayout layout = layoutSheet(sheet);
    // Checked before the image is created, so a long sheet never allocates its pixels.
    if (layout.pageCount > kMaxPngPages)
        return {};
    // Rounded up so that the last part of a pixel is not cut off: an A4 page of 1240.17 x 1753.94
    // pixels becomes 1241 x 1754.
    QImage image(static_cast<int>(std::ceil(layout.pageWidth * kPngScale)),
                 static_cast<int>(std::ceil(layout.pageHeight * layout.pageCount * kPngScale)),
                 QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The keys' borders are thinner than a pixel on a small keyboard; smoothed, they show
        // as grey lines instead of dropping out where they fall between two pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kPngScale, kPngScale);
        paintPagesStacked(painter, sheet, layout, colors);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace tonvista::chords
