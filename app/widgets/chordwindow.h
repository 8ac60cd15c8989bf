// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/finder/chordfinder.h"

#include <QString>

#include <vector>

class QMenu;
class QWidget;

namespace tonvista::app {

class KeyboardView;

/// The main window as the additions of its "Opties" menu see it: where they
/// show a chord of their own over the window's, and what they take clicks and
/// presses from. The window implements it; the additions know no control by
/// its name.
class ChordWindow {
public:
    virtual ~ChordWindow() = default;

    /// Shows `name` as the chord name.
    virtual void showChordName(const QString& name) = 0;
    /// Shows `tones` in the tones field, from its start.
    virtual void showTones(const QString& tones) = 0;
    /// Shows the window's own chord again: its name, tones and picture, and
    /// the controls that chose it.
    virtual void showChord() = 0;
    /// Makes `chord`, a chord of the formula table, the window's own: the root
    /// button, the accidental toggle and the formula follow it, and it is
    /// inverted as its bass says, so the inversion buttons and a later
    /// showChord() go on from it. Shows nothing but the controls.
    virtual void holdChord(const chords::ChordMatch& chord) = 0;
    /// Shows no root button and no formula as chosen, for keys that make no
    /// chord of the table; the window's own chord stays as it was.
    virtual void showNothingChosen() = 0;
    /// The keyboard picture: it shows a picture and is clicked on.
    [[nodiscard]] virtual KeyboardView& keyboardPicture() = 0;
    /// The controls that choose the chord: the root buttons, the accidental
    /// toggles, the formula list, the inversion buttons and the symbol field.
    [[nodiscard]] virtual std::vector<QWidget*> chordControls() = 0;
    /// The "Opties" menu.
    [[nodiscard]] virtual QMenu& optionsMenu() = 0;
    /// The client area, where an addition puts controls of its own.
    [[nodiscard]] virtual QWidget& clientArea() = 0;
    /// Says in the window's notes line why nothing sounds, for a reason of the MIDI system, as the
    /// window's own play commands say it.
    virtual void showNoSound(const QString& reason) = 0;

protected:
    ChordWindow() = default;
    ChordWindow(const ChordWindow&) = default;
    ChordWindow& operator=(const ChordWindow&) = default;
};

} // namespace tonvista::app
