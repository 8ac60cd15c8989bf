// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/analysekeyboard3.h"
#include "app/applicationid.h"
#include "app/colorfile.h"
#include "app/interfacelanguage.h"
#include "app/optionsfile.h"
#include "app/windowoptions.h"
#include "app/tonvistaapplication.h"
#include "dialogs/Infounit.h"
#include "dialogs/choosecolor.h"
#include "dialogs/layoutfonts.h"
#include "midigen/stream/midistream.h"
#include "process/stopsignals.h"
#include "resources/resources.h"

#include <QLocale>

namespace tonvista::app {

Windows createWindows(const ColorFileLocation& colorFile)
{
    Windows windows;
    windows.Form1 = std::make_unique<TForm1>(colorFile);
    TForm1* form1 = windows.Form1.get();
    form1->show();
    windows.Infoform = new dialogs::TInfoform(form1);
    windows.colorform =
        new dialogs::Tcolorform(form1->workbench(), [form1] { form1->tekenkeyboard(); }, form1);
    form1->setDialogs(windows.Infoform, windows.colorform);
    return windows;
}

int runTonvista(int argc, char** argv)
{
    TonvistaApplication application(argc, argv);
    // On a worker thread while the windows come up, so the first click already sounds.
    midigen::MidiSystem::instance().startLoading();
    TonvistaApplication::setDesktopFileName(QLatin1String(kApplicationId));
    dialogs::installFontSubstitutes();
    TonvistaApplication::setWindowIcon(resources::programIcon());
    installInterfaceTranslation(QLocale::system());
    const Windows windows =
        createWindows(colorFileLocation(TonvistaApplication::applicationDirPath()));
    WindowOptions& options = windows.Form1->options();
    options.useSettingsFile(optionsFilePath());
    options.openMidiInput();
    // A request to end from outside closes the main window as its close box
    // does, so the colours are written as at every close.
    const process::StopSignals termination([form1 = windows.Form1.get()] { form1->close(); });
    return TonvistaApplication::exec();
}

} // namespace tonvista::app
