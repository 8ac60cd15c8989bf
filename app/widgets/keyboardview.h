// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/chordstate.h"

#include <QImage>
#include <QWidget>

namespace tonvista::app {

/// The keyboard picture: shows the image the chord engine draws, one image
/// pixel on one device pixel, so it stays sharp at every scale.
class KeyboardView : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardView(QWidget* parent = nullptr);

    /// The drawn keyboard, its device pixel ratio set.
    void setPicture(const QImage& picture);
    [[nodiscard]] const QImage& picture() const { return m_picture; }
    /// Tells a screen reader which keys the picture lights, named with flats or sharps; the
    /// high-contrast picture lights them too.
    void describeLitKeys(const chords::LitKeys& keys, bool flats);
    /// Shows the lit keys in colours of high contrast to the unlit ones (3:1 and more), each marked
    /// with a dot, in place of the picture handed in; off, the picture is shown as it is.
    void setHighContrast(bool on);
    [[nodiscard]] bool highContrast() const { return m_highContrast; }
    /// The lit keys as a screen reader hears them: "C4, Eb4, G4", octave 4 from the lowest key.
    [[nodiscard]] static QString litKeysText(const chords::LitKeys& keys, bool flats);

signals:
    /// The widget is on a screen of another device pixel ratio than its
    /// picture; a connected slot draws the picture anew at `ratio`.
    void devicePixelRatioChanged(qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawHighContrast();

    QImage m_picture;
    QImage m_highContrastPicture;
    chords::LitKeys m_litKeys{};
    bool m_highContrast = false;
};

} // namespace tonvista::app
