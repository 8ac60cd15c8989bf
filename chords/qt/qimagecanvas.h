// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keyboard/canvas.h"

#include <QColor>
#include <QImage>

namespace tonvista::chords {

/// Converts 0x00BBGGRR to a QColor; the unused high byte is ignored.
[[nodiscard]] QColor toQColor(Color color);
/// Converts a QColor back to 0x00BBGGRR.
[[nodiscard]] Color fromQColor(const QColor& color);

/// A Canvas drawing into a QImage of width x height logical pixels. At a device
/// pixel ratio above 1 the image holds that many more pixels, so the picture
/// stays sharp on the screen, and every logical pixel, the pen's included, is
/// drawn as a block of device pixels.
class QImageCanvas final : public Canvas {
public:
    QImageCanvas(int width, int height, qreal devicePixelRatio = 1.0);

    void setBrushSolid() override {}
    void setPenColor(Color color) override { m_pen = toQColor(color); }
    void setBrushColor(Color color) override { m_brush = toQColor(color); }
    void rectangle(int x1, int y1, int x2, int y2) override;
    [[nodiscard]] int height() const override { return m_height; }

    /// The picture, with its device pixel ratio set.
    [[nodiscard]] QImage image() const;

private:
    [[nodiscard]] int device(int logical) const;

    QImage m_image;
    int m_height;
    qreal m_ratio;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
};

} // namespace tonvista::chords
