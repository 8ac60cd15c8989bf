// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/keycolorsdialog.h"

#include "dialogs/layoutfonts.h"
#include "ui_keycolorsdialog.h"

#include <utility>

namespace tonvista::dialogs {

namespace {

constexpr QPoint kScreenPlace(280, 240);

} // namespace

Tcolorform::Tcolorform(chords::ChordWorkbench& workbench, std::function<void()> tekenkeyboard,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::colorform>())
    , m_workbench(workbench)
    , m_tekenkeyboard(std::move(tekenkeyboard))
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

    connect(ui->whitebox, &ColorShape::mouseReleased, this, &Tcolorform::whiteboxMouseUp);
    connect(ui->blackbox, &ColorShape::mouseReleased, this, &Tcolorform::blackboxMouseUp);
    connect(ui->Shape3, &ColorShape::mouseReleased, this, &Tcolorform::Shape3MouseUp);
    connect(ui->Shape12, &ColorShape::mouseReleased, this, &Tcolorform::Shape3MouseUp);
    connect(ui->okbutton, &QPushButton::clicked, this, &Tcolorform::okbuttonClick);
    connect(ui->standaardbutton, &QPushButton::clicked, this, &Tcolorform::standaardbuttonClick);
    connect(ui->Button2, &QPushButton::clicked, this, &Tcolorform::Button2Click);
    connect(ui->undobutton, &QPushButton::clicked, this, &Tcolorform::undobuttonClick);
}

Tcolorform::~Tcolorform() = default;

void Tcolorform::setColorPicker(ColorPicker picker) { m_picker = std::move(picker); }

void Tcolorform::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        move(kScreenPlace);
    }
    FormActivate();
    QDialog::showEvent(event);
}

void Tcolorform::showWhite(chords::Color color)
{
    ui->Shape1->setColor(color);
    ui->Shape11->setColor(color);
    ui->whitebox->setColor(color);
}

void Tcolorform::showBlack(chords::Color color)
{
    ui->Shape3->setColor(color);
    ui->blackbox->setColor(color);
}

void Tcolorform::loadSwatches()
{
    showWhite(m_workbench.state().whitekeycolor);
    showBlack(m_workbench.state().blackkeycolor);
}

void Tcolorform::FormActivate() { loadSwatches(); }

void Tcolorform::undobuttonClick() { loadSwatches(); }

void Tcolorform::standaardbuttonClick()
{
    showWhite(chords::kDefaultWhiteKeyColor);
    showBlack(chords::kDefaultBlackKeyColor);
}

void Tcolorform::whiteboxMouseUp()
{
    if (const auto picked = m_picker(ui->whitebox->color(), this))
        showWhite(*picked);
}

void Tcolorform::blackboxMouseUp()
{
    if (const auto picked = m_picker(ui->blackbox->color(), this))
        showBlack(*picked);
}

void Tcolorform::Shape3MouseUp()
{
    // Both preview black keys recolour the lit one only; what "Toepassen"
    // stores comes from the swatches.
    if (const auto picked = m_picker(ui->Shape3->color(), this))
        ui->Shape3->setColor(*picked);
}

void Tcolorform::okbuttonClick()
{
    m_workbench.setKeyColors(ui->whitebox->color(), ui->blackbox->color());
    if (m_tekenkeyboard)
        m_tekenkeyboard();
    accept();
}

void Tcolorform::Button2Click() { reject(); }

} // namespace tonvista::dialogs
