// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutdialog.h"

#include "chords/theory/notetables.h"
#include "dialogs/layoutfonts.h"
#include "resources/resources.h"
#include "ui_aboutdialog.h"

namespace tonvista::dialogs {

// Builds a frameless, fixed-size info box from its form, then refreshes the version text, position
// and icon each time it is shown.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::Infoform>())
{
    {
        // Must live until setupUi returns, hence the inner block.
        const LayoutFontsWhileBuilding fonts;
        ui->setupUi(this);
    }
    setFixedSize(size());
    setWindowIcon(resources::programIcon());
    fitLabelsToText(this);
    connect(ui->Button1, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::showEvent(QShowEvent* event)
{
    showVersion();
    centreOverParent();
    // Drawn at the screen's resolution, so the icon stays sharp when scaled.
    const QSize iconSize = ui->Image1->size();
    // The window icon was set in the constructor; the pixel ratio is read at each showing, as the
    // screen may have changed.
    ui->Image1->setPixmap(windowIcon().pixmap(iconSize, devicePixelRatioF()));
    ui->Button1->setFocus();
    QDialog::showEvent(event);
}

void AboutDialog::centreOverParent()
{
    if (const QWidget* owner = parentWidget()) {
        const QRect over = owner->window()->frameGeometry();
        // move() takes the top left corner, so half the dialog's size comes off: an owner centred
        // on (500, 400) and an own centre of (150, 100) give (350, 300).
        move(over.center() - rect().center());
    }
}

void AboutDialog::showVersion()
{
    ui->Label1->setText(QStringLiteral("Tonvista ") +
                        QString::fromUtf8(chords::versiontext.data(),
                                          static_cast<qsizetype>(chords::versiontext.size())));
    ui->Label1->adjustSize();
}

void AboutDialog::onCloseClicked() { accept(); }

} // namespace tonvista::dialogs
