// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/color.h"

#include <QWidget>

namespace tonvista::dialogs {

/// A plain rectangle with a one-pixel black outline and a solid fill, as the
/// colour dialog's swatches and preview keys are. It reports the release of
/// any mouse button over it.
class ColorShape : public QWidget {
    Q_OBJECT

public:
    explicit ColorShape(QWidget* parent = nullptr);

    [[nodiscard]] chords::Color color() const { return m_color; }
    void setColor(chords::Color color);
    /// Makes the shape a button the keyboard reaches too: a Tab stop named `name`, pressed by
    /// Space or Enter, with a press action for a screen reader.
    void makeButton(const QString& name);
    /// What a click on it does.
    void press() { emit mouseReleased(); }

signals:
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    chords::Color m_color = chords::kWhite;
    bool m_showFocus = false; // the keyboard brought the focus
};

} // namespace tonvista::dialogs
