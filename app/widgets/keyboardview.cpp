// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/keyboardview.h"

#include "chords/theory/notetables.h"

#include <QPainter>
#include <QStringList>

namespace tonvista::app {

KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent)
{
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
        const int octave = 4 + static_cast<int>(key) / 12;
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + QString::number(octave);
    }
    return names.join(QStringLiteral(", "));
}

void KeyboardView::describeLitKeys(const chords::LitKeys& keys, bool flats)
{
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
    if (!qFuzzyCompare(ratio, m_picture.devicePixelRatio()))
        emit devicePixelRatioChanged(ratio); // the slot hands in the new picture at once
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

} // namespace tonvista::app
