// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/keyboardview.h"

#include "chords/keyboard/keyboardpicture.h"
#include "chords/qt/qimagecanvas.h"
#include "chords/theory/notetables.h"

#include <QPainter>
#include <QStringList>

namespace tonvista::app {

// Paints one of two images: the picture handed in, or a high-contrast one drawn here from the lit
// keys last described. The high-contrast image takes its pixel ratio from the picture at the time
// it is drawn, so a new picture goes in before the keys that belong to it are described.
KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so what paintEvent draws has to cover the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Toetsenbord"));
}

QString KeyboardView::litKeysText(const chords::LitKeys& keys, bool flats)
{
    QStringList names;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (!keys[key])
            continue;
        const std::string_view name = (flats ? chords::flatnames : chords::sharpnames)[key];
        // The octave steps up every twelve keys: key 11 gives 4 + 0 = 4, key 12 gives 4 + 1 = 5.
        // The name tables are indexed by the whole key number, not by its place in the octave.
        const int octave = 4 + static_cast<int>(key) / 12;
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + QString::number(octave);
    }
    return names.join(QStringLiteral(", "));
}

namespace {

// Lit white keys dark blue (10.4:1 against an unlit white key), lit black keys amber (13.6:1
// against an unlit black key); a dot of the opposite lightness marks each, so no colour alone tells.
constexpr chords::Color kHighContrastWhiteKeyColor = 0x8C3A1A; // BGR as the canvas takes it: #1A3A8C
constexpr chords::Color kHighContrastBlackKeyColor = 0x3DC8FF; // #FFC83D
constexpr int kDotDiameter = 12;

} // namespace

void KeyboardView::setHighContrast(bool on)
{
    m_highContrast = on;
    drawHighContrast();
    update();
}

void KeyboardView::drawHighContrast()
{
    if (!m_highContrast)
        return;
    // A null image reports a ratio of 1, so before the first picture the widget's own ratio is
    // used.
    const qreal ratio = m_picture.isNull() ? devicePixelRatioF() : m_picture.devicePixelRatio();
    chords::QImageCanvas canvas(chords::kPictureWidth, chords::kPictureHeight, ratio);
    chords::drawKeyboard(canvas, m_litKeys, kHighContrastWhiteKeyColor, kHighContrastBlackKeyColor);
    m_highContrastPicture = canvas.image();
    QPainter painter(&m_highContrastPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t key = 0; key < m_litKeys.size(); ++key) {
        if (!m_litKeys[key])
            continue;
        const bool black = chords::blackkeys[key] == 1;
        const int width = black ? chords::kBlackKeyWidth : chords::kWhiteKeyWidth;
        const int bottom = black ? chords::kBlackKeyHeight : chords::kPictureHeight;
        // Dividing by 2.0 keeps the half pixel when the widths differ by an odd number. The dot's
        // top lies 24 above the key's bottom, which leaves 12 free below it.
        const QRectF dot(chords::keyx[key] + (width - kDotDiameter) / 2.0, bottom - kDotDiameter - 12, kDotDiameter,
                         kDotDiameter);
        painter.setPen(QPen(black ? Qt::black : Qt::white, 1.5));
        painter.setBrush(black ? Qt::black : Qt::white);
        painter.drawEllipse(dot);
    }
}

void KeyboardView::describeLitKeys(const chords::LitKeys& keys, bool flats)
{
    m_litKeys = keys;
    // With high contrast off the keys are still kept, so setHighContrast can draw them later.
    if (m_highContrast) {
        drawHighContrast();
        update();
    }
    const QString lit = litKeysText(keys, flats);
    setAccessibleDescription(lit.isEmpty() ? tr("Geen toetsen verlicht") : tr("Verlichte toetsen: %1").arg(lit));
}

void KeyboardView::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void KeyboardView::paintEvent(QPaintEvent* /*event*/)
{
    const qreal ratio = devicePixelRatioF();
    // Checked before the painter opens and the image is chosen, so a picture set by a directly
    // connected slot is used in this same paint.
    if (!qFuzzyCompare(ratio, m_picture.devicePixelRatio()))
        emit devicePixelRatioChanged(ratio); // the slot hands in the new picture at once
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_highContrast ? m_highContrastPicture : m_picture);
}

} // namespace tonvista::app
