// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keyboard/canvas.h"

#include <QColor>

class QPainter;

namespace tonvista::chords {

/// A Canvas on any QPainter, in the picture's own units: the painter's transform scales them,
/// so on a PDF or SVG page the keyboard stays vector and crisp at any size. Each rectangle is
/// two filled rectangles, the pen's ring and the brush's inside, as the Rectangle rule paints.
class QPainterCanvas final : public Canvas {
public:
    QPainterCanvas(QPainter& painter, int height) : m_painter(painter), m_height(height) {}

    void setBrushSolid() override {}
    void setPenColor(Color color) override;
    void setBrushColor(Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    [[nodiscard]] int height() const override { return m_height; }

private:
    QPainter& m_painter;
    int m_height;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
};

} // namespace tonvista::chords
