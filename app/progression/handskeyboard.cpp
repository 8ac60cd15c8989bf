// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/handskeyboard.h"

#include "chords/keyboard/keyboardpicture.h"
#include "chords/qt/qpaintercanvas.h"

#include <QPainter>

namespace tonvista::app {

namespace {

// Paints both hands of a chord on one keyboard that grows with the widget. showHands() stores the
// voicing and asks for a repaint, and paintEvent() scales the picture's own units to the widget's
// width. heightForWidth() works from the same spanWidth(), so the height it asks for matches the
// picture drawn.
constexpr int kPreferredWidth = 540;

} // namespace

HandsKeyboard::HandsKeyboard(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HandsKeyboard::showHands(const chords::HandVoicing& hands)
{
    m_hands = hands;
    update();
}

int HandsKeyboard::heightForWidth(int width) const
{
    // Multiplied before the integer division, which would otherwise cut the ratio to a whole
    // number.
    return width * chords::kPictureHeight / chords::spanWidth(kSpan);
}

QSize HandsKeyboard::sizeHint() const { return {kPreferredWidth, heightForWidth(kPreferredWidth)}; }

void HandsKeyboard::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const double scale = static_cast<double>(width()) / chords::spanWidth(kSpan);
    painter.scale(scale, scale);
    chords::QPainterCanvas canvas(painter, chords::kPictureHeight);
    chords::drawHands(canvas, kSpan, m_hands.left, m_hands.right);
}

} // namespace tonvista::app
