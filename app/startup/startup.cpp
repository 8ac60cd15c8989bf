// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/startup.h"

#include "app/mainwindow/mainwindow.h"
#include "app/settings/applicationid.h"
#include "app/settings/colorfile.h"
#include "app/startup/deferredstandardicons.h"
#include "app/startup/interfacelanguage.h"
#include "app/settings/optionsfile.h"
#include "app/options/windowoptions.h"
#include "app/startup/tonvistaapplication.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/keycolorsdialog.h"
#include "dialogs/layoutfonts.h"
#include "midigen/stream/midistream.h"
#include "process/stopsignals.h"
#include "resources/resources.h"

#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

namespace tonvista::app {

Windows createMainWindow(const ColorFileLocation& colorFile)
{
    Windows windows;
    windows.Form1 = std::make_unique<MainWindow>(colorFile);
    windows.Form1->show();
    return windows;
}

void createDialogs(Windows& windows)
{
    MainWindow* form1 = windows.Form1.get();
    windows.Infoform = new dialogs::AboutDialog(form1);
    windows.colorform =
        new dialogs::KeyColorsDialog(form1->workbench(), [form1] { form1->redrawKeyboard(); }, form1);
    form1->setDialogs(windows.Infoform, windows.colorform);
}

Windows createWindows(const ColorFileLocation& colorFile)
{
    Windows windows = createMainWindow(colorFile);
    createDialogs(windows);
    return windows;
}

namespace {

// Runs `work` once, on the event loop, after the first time `window` has been painted: what the
// first frame does not need waits until it is on the screen.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWidget& window, std::function<void()> work) : m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_work) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(m_work, {}));
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

int runTonvista(int argc, char** argv)
{
    // Fontconfig reads its configuration and caches at the first font the window looks up, in the
    // middle of building it; begun here, that overlaps with the connection to the display.
    std::jthread fonts([] { FcInit(); });
    TonvistaApplication application(argc, argv);
    // Qt's font list and image plugins load at the first text and the first picture the window
    // lays out or draws; begun here, they load beside the window being built.
    std::jthread preload([] {
        (void)QFontDatabase::families();
        (void)QImageReader::supportedImageFormats();
    });
    // The sound module and the synthesizer load on a worker thread while the window comes up, so
    // the first click already sounds; starting the load returns at once, so the thread ends soon.
    std::jthread loading([] { midigen::MidiSystem::instance().startLoading(); });
    TonvistaApplication::setDesktopFileName(QLatin1String(kApplicationId));
    TonvistaApplication::setStyle(new DeferredStandardIcons);
    dialogs::installFontSubstitutes();
    installInterfaceTranslation(QLocale::system());
    Windows windows;
    windows.Form1 = std::make_unique<MainWindow>(colorFileLocation(TonvistaApplication::applicationDirPath()));
    MainWindow* form1 = windows.Form1.get();
    // A window's icon is drawn at every size the window manager may ask for when the window is
    // made; given after the first frame, it costs that frame nothing.
    const QIcon windowIcon = form1->windowIcon();
    form1->setWindowIcon(QIcon());
    form1->show();
    WindowOptions& options = form1->options();
    options.useSettingsFile(optionsFilePath());
    // A request to end from outside closes the main window as its close box
    // does, so the colours are written as at every close.
    const process::StopSignals termination([form1] { form1->close(); });
    const AfterFirstFrame rest(*form1, [&windows, &options, form1, &windowIcon] {
        TonvistaApplication::setWindowIcon(resources::programIcon());
        form1->setWindowIcon(windowIcon);
        createDialogs(windows);
        options.openMidiInput();
    });
    const int code = TonvistaApplication::exec();
    // Closed while the synthesizer still loads its SoundFont: the colours are written, and nothing
    // else is left to do, so the program ends at once rather than waiting for the load to finish.
    loading.join();
    if (midigen::MidiSystem::instance().isLoading()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace tonvista::app
