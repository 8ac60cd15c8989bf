// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/qt/qpaintercanvas.h"

#include "chords/qt/qimagecanvas.h"

#include <QPainter>

namespace tonvista::chords {

// Paints each rectangle as a pen-coloured fill with a brush-coloured fill one unit inside it,
// using the colours set last.
void QPainterCanvas::setPenColor(Color color) { m_pen = toQColor(color); }

void QPainterCanvas::setBrushColor(Color color) { m_brush = toQColor(color); }

void QPainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    m_painter.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), m_pen);
    // From 10 to 20 the inside runs from 11 to 19; at two units or less only pen remains.
    if (x2 - x1 > 2 && y2 - y1 > 2)
        m_painter.fillRect(QRectF(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2), m_brush);
}

} // namespace tonvista::chords
