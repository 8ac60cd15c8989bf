// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/qt/qimagecanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tonvista::chords {

QColor toQColor(Color color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }

Color fromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QImageCanvas::QImageCanvas(int width, int height, qreal devicePixelRatio)
    : m_image(static_cast<int>(std::lround(width * devicePixelRatio)),
              static_cast<int>(std::lround(height * devicePixelRatio)), QImage::Format_RGB32)
    , m_height(height)
    , m_ratio(devicePixelRatio)
{
    m_image.fill(Qt::white);
}

int QImageCanvas::device(int logical) const
{
    return static_cast<int>(std::lround(logical * m_ratio));
}

void QImageCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const QRect outer(QPoint(device(x1), device(y1)), QPoint(device(x2) - 1, device(y2) - 1));
    if (outer.isEmpty())
        return;
    // fillRect on whole pixels is exact: no antialiasing, no pen geometry.
    QPainter painter(&m_image);
    painter.fillRect(outer, m_pen);
    const int pen = std::max(1, device(1));
    const QRect inner = outer.adjusted(pen, pen, -pen, -pen);
    if (!inner.isEmpty())
        painter.fillRect(inner, m_brush);
}

QImage QImageCanvas::image() const
{
    // Drawing works on device pixels; the ratio is set on what is shown.
    QImage shown = m_image;
    shown.setDevicePixelRatio(m_ratio);
    return shown;
}

} // namespace tonvista::chords
