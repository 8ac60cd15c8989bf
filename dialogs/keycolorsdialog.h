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
class KeyColorsDialog : public QDialog {
    Q_OBJECT

public:
    /// `redrawKeyboard` redraws the main window's picture.
    KeyColorsDialog(chords::ChordWorkbench& workbench, std::function<void()> redrawKeyboard,
               QWidget* parent = nullptr);
    ~KeyColorsDialog() override;

    /// Replaces the colour picker (tests pass a scripted one).
    void setColorPicker(ColorPicker picker);

public slots:
    void showStoredColors();
    void onWhiteSwatchClicked();
    void onBlackSwatchClicked();
    void onLitBlackKeyClicked();
    void onApplyClicked();
    void onDefaultColorsClicked();
    void onCancelClicked();
    void onUndoClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showWhite(chords::Color color);
    void showBlack(chords::Color color);
    void loadSwatches();

    std::unique_ptr<Ui::colorform> ui;
    chords::ChordWorkbench& m_workbench;
    std::function<void()> m_redrawKeyboard;
    ColorPicker m_picker = &pickColorWithDialog;
    bool m_placed = false;
};

} // namespace tonvista::dialogs
