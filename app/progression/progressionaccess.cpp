// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/progressionaccess.h"

#include "app/widgets/accessibleroles.h"
#include "app/widgets/spokennote.h"
#include "ui_progressionwindow.h"

#include <QAccessible>
#include <QCoreApplication>

namespace tonvista::app {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("tonvista::app::ProgressionAccess", text); }

// A label's text as the name of the field it labels: without its colon.
QString nameOf(const QLabel& label)
{
    QString name = label.text();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

} // namespace

void makeAccessible(QWidget& window, Ui::ProgressionWindow& ui)
{
    markAsWindow(window);
    // Tab goes on to the tempo; a tab character has no meaning in a progression.
    ui.progressionEdit->setTabChangesFocus(true);
    ui.textLabel->setBuddy(ui.progressionEdit);
    ui.tempoLabel->setBuddy(ui.tempoBox);
    ui.meterLabel->setBuddy(ui.meterBox);
    ui.progressionEdit->setAccessibleName(tr("Akkoorden"));
    ui.progressionEdit->setAccessibleDescription(nameOf(*ui.textLabel));
    ui.tempoBox->setAccessibleName(nameOf(*ui.tempoLabel));
    ui.meterBox->setAccessibleName(nameOf(*ui.meterLabel));
    // A combo box is named by its label; this one has none on the screen.
    auto* styleLabel = new QLabel(tr("Speelwijze:"), ui.styleBox->parentWidget());
    styleLabel->setObjectName(QStringLiteral("styleLabel"));
    styleLabel->hide();
    styleLabel->setBuddy(ui.styleBox);
    ui.stopButton->setToolTip(tr("Stopt het afspelen; de vensters blijven open"));
    ui.chordLabel->setAccessibleName(tr("Akkoord"));
    ui.messageLabel->setAccessibleName(tr("Melding"));
    markAsAlert(*ui.messageLabel);
    new SpokenNote(&window);
}

void sayMessage(Ui::ProgressionWindow& ui, const QString& message)
{
    QAccessibleEvent changed(ui.messageLabel, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (message.isEmpty())
        return;
    if (auto* note = ui.messageLabel->window()->findChild<SpokenNote*>())
        note->alert(message);
}

} // namespace tonvista::app
