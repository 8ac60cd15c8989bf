// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keyboard/keyspan.h"
#include "chords/voicing/handvoicing.h"

#include <QWidget>

namespace tonvista::app {

/// The progression window's own keyboard, C2 to C7 (MIDI 36 to 96), wide enough for both hands:
/// the chord sounding now, its left hand and its right hand each in its colour, middle C marked.
/// Drawn as the main window's keyboard is drawn, scaled to the widget's width.
class HandsKeyboard : public QWidget {
    Q_OBJECT

public:
    static constexpr chords::KeySpan kSpan{36, 96};

    explicit HandsKeyboard(QWidget* parent = nullptr);

    void showHands(const chords::HandVoicing& hands);
    [[nodiscard]] const chords::HandVoicing& hands() const { return m_hands; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    chords::HandVoicing m_hands;
};

} // namespace tonvista::app
