// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/colorshape.h"

#include "chords/qt/qimagecanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tonvista::dialogs {

ColorShape::ColorShape(QWidget* parent) : QWidget(parent) {}

void ColorShape::setColor(chords::Color color)
{
    m_color = color;
    update();
}

void ColorShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), chords::toQColor(m_color));
}

void ColorShape::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the release come here, for every button.
    event->accept();
}

void ColorShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased();
}

} // namespace tonvista::dialogs
