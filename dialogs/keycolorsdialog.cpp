// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/keycolorsdialog.h"

#include "dialogs/layoutfonts.h"
#include "ui_keycolorsdialog.h"

#include <utility>

namespace tonvista::dialogs {

namespace {

// Lets the user try out key colours on a preview and stores them only on apply. The two swatches
// hold the working values: showing the dialog or undoing fills them from the workbench, the picker
// or the defaults change them, and applying writes them back. The preview keys are repainted along
// with the swatches, but nothing is read from them when storing.
constexpr QPoint kScreenPlace(280, 240);

} // namespace

// The workbench is held by reference and must outlive the dialog.
KeyColorsDialog::KeyColorsDialog(chords::ChordWorkbench& workbench, std::function<void()> redrawKeyboard,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::colorform>())
    , m_workbench(workbench)
    , m_redrawKeyboard(std::move(redrawKeyboard))
{
    {
        const LayoutFontsWhileBuilding fonts;
        ui->setupUi(this);
    }
    fitLabelsToText(this);
    setFixedSize(size());
    ui->Shape9->setColor(chords::kWhite);
    ui->Shape12->setColor(chords::kBlack);
    ui->Shape3->setColor(0x0000FF); // red until the first showing loads it

    // The accessible names come from the form's labels, so this has to follow setupUi.
    ui->whitebox->makeButton(ui->Label2->text());
    ui->blackbox->makeButton(ui->Label3->text());
    connect(ui->whitebox, &ColorShape::mouseReleased, this, &KeyColorsDialog::onWhiteSwatchClicked);
    connect(ui->blackbox, &ColorShape::mouseReleased, this, &KeyColorsDialog::onBlackSwatchClicked);
    connect(ui->Shape3, &ColorShape::mouseReleased, this, &KeyColorsDialog::onLitBlackKeyClicked);
    connect(ui->Shape12, &ColorShape::mouseReleased, this, &KeyColorsDialog::onLitBlackKeyClicked);
    connect(ui->okbutton, &QPushButton::clicked, this, &KeyColorsDialog::onApplyClicked);
    connect(ui->standaardbutton, &QPushButton::clicked, this, &KeyColorsDialog::onDefaultColorsClicked);
    connect(ui->Button2, &QPushButton::clicked, this, &KeyColorsDialog::onCancelClicked);
    connect(ui->undobutton, &QPushButton::clicked, this, &KeyColorsDialog::onUndoClicked);
}

KeyColorsDialog::~KeyColorsDialog() = default;

// The picker is called without a check for an empty function, so it must hold a callable one.
void KeyColorsDialog::setColorPicker(ColorPicker picker) { m_picker = std::move(picker); }

void KeyColorsDialog::showEvent(QShowEvent* event)
{
    // Only the first showing sets the position; later ones leave the dialog where the user moved
    // it. The colours are reloaded every time, which drops picks left over from a cancelled
    // showing.
    if (!m_placed) {
        m_placed = true;
        move(kScreenPlace);
    }
    showStoredColors();
    QDialog::showEvent(event);
}

void KeyColorsDialog::showWhite(chords::Color color)
{
    ui->Shape1->setColor(color);
    ui->Shape11->setColor(color);
    ui->whitebox->setColor(color);
}

// Shape12 is left out, so it keeps the plain black from the constructor, as Shape9 keeps its
// white.
void KeyColorsDialog::showBlack(chords::Color color)
{
    ui->Shape3->setColor(color);
    ui->blackbox->setColor(color);
}

void KeyColorsDialog::loadSwatches()
{
    showWhite(m_workbench.state().whiteKeyColor);
    showBlack(m_workbench.state().blackKeyColor);
}

void KeyColorsDialog::showStoredColors() { loadSwatches(); }

void KeyColorsDialog::onUndoClicked() { loadSwatches(); }

// Changes the display only; the defaults reach the workbench when they are applied.
void KeyColorsDialog::onDefaultColorsClicked()
{
    showWhite(chords::kDefaultWhiteKeyColor);
    showBlack(chords::kDefaultBlackKeyColor);
}

void KeyColorsDialog::onWhiteSwatchClicked()
{
    // A cancelled picker returns nothing, and the swatch and its preview keys stay as they were.
    if (const auto picked = m_picker(ui->whitebox->color(), this))
        showWhite(*picked);
}

void KeyColorsDialog::onBlackSwatchClicked()
{
    if (const auto picked = m_picker(ui->blackbox->color(), this))
        showBlack(*picked);
}

// The colour picked here lasts until showBlack() next runs, through undo, the defaults, a new pick
// for the black swatch or another showing.
void KeyColorsDialog::onLitBlackKeyClicked()
{
    // Both preview black keys recolour the lit one only; what "Toepassen"
    // stores comes from the swatches.
    if (const auto picked = m_picker(ui->Shape3->color(), this))
        ui->Shape3->setColor(*picked);
}

void KeyColorsDialog::onApplyClicked()
{
    // Stored before the redraw, so that a callback reading the workbench finds the new colours.
    // The callback may be empty, in which case the colours are stored all the same.
    m_workbench.setKeyColors(ui->whitebox->color(), ui->blackbox->color());
    if (m_redrawKeyboard)
        m_redrawKeyboard();
    accept();
}

void KeyColorsDialog::onCancelClicked() { reject(); }

} // namespace tonvista::dialogs
