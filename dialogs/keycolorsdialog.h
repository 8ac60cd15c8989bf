// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/workbench/chordworkbench.h"
#include "dialogs/colorpicker.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class colorform;
}

namespace tonvista::dialogs {

/// The key colour dialog: a preview keyboard and two swatches for the colours
/// of lit white and black keys. Nothing is stored until "Toepassen", which
/// sets the workbench's colours and has the main picture redrawn.
class Tcolorform : public QDialog {
    Q_OBJECT

public:
    /// `tekenkeyboard` redraws the main window's picture.
    Tcolorform(chords::ChordWorkbench& workbench, std::function<void()> tekenkeyboard,
               QWidget* parent = nullptr);
    ~Tcolorform() override;

    /// Replaces the colour picker (tests pass a scripted one).
    void setColorPicker(ColorPicker picker);

public slots:
    void FormActivate();
    void whiteboxMouseUp();
    void blackboxMouseUp();
    void Shape3MouseUp();
    void okbuttonClick();
    void standaardbuttonClick();
    void Button2Click();
    void undobuttonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showWhite(chords::Color color);
    void showBlack(chords::Color color);
    void loadSwatches();

    std::unique_ptr<Ui::colorform> ui;
    chords::ChordWorkbench& m_workbench;
    std::function<void()> m_tekenkeyboard;
    ColorPicker m_picker = &pickColorWithDialog;
    bool m_placed = false;
};

} // namespace tonvista::dialogs
