// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/controlnames.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace tonvista::app {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("tonvista::app::ControlNames", text); }

template <typename T = QWidget>
T& child(QWidget& window, const char* name)
{
    return *window.findChild<T*>(QLatin1String(name));
}

} // namespace

void nameControls(QWidget& window)
{
    child(window, "formulebox").setAccessibleName(child<QGroupBox>(window, "GroupBox1").title());
    child<QLabel>(window, "Label1").setBuddy(&child(window, "Edit1"));
    child(window, "Edit1").setAccessibleName(tr("Akkoordtonen"));
    // A screen reader names a combo box by its label and then says its value; an accessible name
    // would hide the value. The instrument has no label on the screen.
    QWidget& instruments = child(window, "Instrumentbox");
    auto* label = new QLabel(tr("Klank:"), instruments.parentWidget());
    label->setObjectName(QStringLiteral("Instrumentlabel"));
    label->hide();
    label->setBuddy(&instruments);
    // "Stop" ends the program; the progression window's "Stoppen" only stops playing.
    QWidget& quit = child(window, "Closebutton");
    quit.setToolTip(tr("Tonvista afsluiten"));
    quit.setAccessibleDescription(tr("Sluit Tonvista af"));
}

} // namespace tonvista::app
