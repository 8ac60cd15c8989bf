// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/keyboardview.h"

#include <QPainter>

namespace tonvista::app {

KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyboardView::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void KeyboardView::paintEvent(QPaintEvent* /*event*/)
{
    const qreal ratio = devicePixelRatioF();
    if (!qFuzzyCompare(ratio, m_picture.devicePixelRatio()))
        emit devicePixelRatioChanged(ratio); // the slot hands in the new picture at once
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

} // namespace tonvista::app
