// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes screenshots of Tonvista's windows for a person to look at:
//   screenshots OUTDIR [--english]   (under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24")
#include "app/mainwindow/mainwindow.h"
#include "app/options/findermode.h"
#include "app/options/progressionoption.h"
#include "app/progression/progressionwindow.h"
#include "app/startup/interfacelanguage.h"
#include "app/settings/optionsfile.h"
#include "app/sound/soundstatus.h"
#include "app/widgets/statusnote.h"
#include "app/options/windowoptions.h"
#include "app/startup/startup.h"
#include "app/startup/tonvistaapplication.h"
#include "chords/finder/findersession.h"
#include "chords/theory/notetables.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/keycolorsdialog.h"
#include "dialogs/layoutfonts.h"
#include "resources/resources.h"
#include "dialogs/colorpicker.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/support/virtualmidioutputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

using tonvista::app::MainWindow;

// Drives the real main window through a fixed series of states and saves a picture of each in the
// folder given as the first argument. The windows are made once and every step starts from what
// the earlier ones left, so moving or dropping a step changes the later pictures. Dialogs are
// grabbed by timers started before they open. A picture that cannot be written is reported on its
// output line, while the run goes on and still ends with 0.
QString g_outdir;

void save(const QPixmap& picture, const char* name)
{
    const QString path = QDir(g_outdir).filePath(QLatin1String(name));
    std::printf("%s %s\n", picture.save(path) ? "wrote" : "FAILED", qPrintable(path));
}

// Window 0 stands for the whole screen, so this also catches popups and window frames, which
// grab() on a widget leaves out.
void saveScreen(const char* name)
{
    save(QGuiApplication::primaryScreen()->grabWindow(0), name);
}

// T must be the widget's own class or a base of it: findChild gives null when either the name or
// the type does not match.
template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

void click(QWidget* form, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(form, name), Qt::LeftButton);
}

// Call this before opening the dialog. A modal dialog keeps its opener waiting in an event loop of
// its own; the timer fires inside that loop, takes both pictures and lets reject() end it. The
// lambda keeps only the pointer to the name, so the text must still exist 400 ms later, as a
// string literal does.
void grabDialogThenClose(QDialog* dialog, const char* name)
{
    QTimer::singleShot(400, dialog, [dialog, name] {
        save(dialog->grab(), name);
        saveScreen((std::string("screen-") + name).c_str());
        dialog->reject();
    });
}

} // namespace

int main(int argc, char** argv)
{
    tonvista::app::TonvistaApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR [--english]\n");
        return 2;
    }
    g_outdir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_outdir);
    tonvista::dialogs::installFontSubstitutes();
    tonvista::app::TonvistaApplication::setWindowIcon(tonvista::resources::programIcon());
    // The windows in English on request only, so a picture taken for the
    // README shows the Dutch interface whatever the machine's language.
    tonvista::app::installInterfaceTranslation(argc > 2 && QByteArray(argv[2]) == "--english"
                                                   ? QLocale(QLocale::English)
                                                   : QLocale::c());
    // A device that plays, so the notes line shows only what a picture asks for.
    tonvista::midigen::VirtualMidiOutputs midi(1, tonvista::midigen::VirtualMidiOutputs::Timing::Instant);
    const tonvista::midigen::ScopedMidiOutputs useMidi(midi);
    QFile::remove(QDir(g_outdir).filePath(QStringLiteral("tonvista.config")));
    const tonvista::app::Windows windows =
        tonvista::app::createWindows(QDir(g_outdir).filePath(QStringLiteral("tonvista.config")));
    MainWindow* form = windows.Form1.get();
    form->activateWindow();
    QTest::qWait(600);
    std::printf("dpr %.2f, window %dx%d at %d,%d, %s\n", form->devicePixelRatioF(), form->width(), form->height(),
                form->x(), form->y(), form->scrolls() ? "scrolled" : "whole");
    save(form->grab(), "main.png");
    saveScreen("screen-main.png");

    grabDialogThenClose(windows.Infoform, "infoform.png");
    click(form, "Button1");
    grabDialogThenClose(windows.colorform, "colorform.png");
    form->onKeyColorsClicked();
    // Qt's own colour picker, in the interface's language.
    QTimer::singleShot(400, [] {
        if (auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            grabDialogThenClose(picker, "colorpicker.png");
    });
    (void)tonvista::dialogs::pickColorWithDialog(0xF2BAA9, form);

    click(form, "molbutton");
    click(form, "Disbutton");
    auto* list = child<QListWidget>(form, "formulebox");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(5)).center());
    click(form, "rightbutton");
    QTest::qWait(200);
    save(form->grab(), "main-flat-inversion.png");

    auto* symbol = child<QLineEdit>(form, "Akkoordsymbool");
    symbol->setFocus();
    QTest::keyClicks(symbol, QStringLiteral("Ebm7b5/Bb"));
    QTest::keyClick(symbol, Qt::Key_Return);
    QTest::qWait(200);
    save(form->grab(), "main-symbol.png");
    symbol->clear();
    QTest::keyClicks(symbol, QStringLiteral("Cmaj7#12"));
    QTest::keyClick(symbol, Qt::Key_Return);
    QTest::qWait(200);
    save(form->grab(), "main-symbol-error.png");
    // Lead-sheet spellings: spaces inside parentheses, a double-sharp bass; a 0 for the ° sign.
    for (const auto& [text, file] : {std::pair{"C7(b9, #11)", "main-symbol-leadsheet.png"},
                                     std::pair{"D#7/F##", "main-symbol-bass.png"},
                                     std::pair{"C07", "main-symbol-zero.png"}}) {
        symbol->clear();
        QTest::keyClicks(symbol, QString::fromLatin1(text));
        QTest::keyClick(symbol, Qt::Key_Return);
        QTest::qWait(200);
        save(form->grab(), file);
    }

    auto* box = child<QListWidget>(form, "formulebox");
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(53)).center());
    click(form, "Aisbutton");
    QTest::qWait(200);
    save(form->grab(), "main-maj11sus2.png");

    // The additions of the options menu.
    tonvista::app::WindowOptions& options = form->options();
    QMenu* menu = child<QMenu>(form, "Opties1");
    menu->popup(form->mapToGlobal(form->menuBar()->geometry().bottomLeft()));
    QTest::qWait(300);
    saveScreen("screen-options-menu.png");
    menu->hide();

    options.menu().finderAction()->trigger();
    QTest::qWait(200);
    save(form->grab(), "main-finder-start.png");
    // Put out the keys of the chord the mode began with, then light others.
    QWidget* picture = child<QWidget>(form, "Image1");
    const auto clickKeys = [picture](std::initializer_list<int> keys) {
        for (const int key : keys)
            QTest::mouseClick(picture, Qt::LeftButton, {}, tonvista::app::testing::keyCentre(key));
        QTest::qWait(200);
    };
    for (const int key : tonvista::chords::litKeyIndices(options.finder().litKeys()))
        clickKeys({key});
    clickKeys({4, 7, 12, 21});
    save(form->grab(), "main-finder.png");
    // G B E F A, a voicing of G13 without its fifth and eleventh; then back to E G C A.
    clickKeys({4, 12, 11, 16, 17});
    save(form->grab(), "main-finder-voicing.png");
    clickKeys({4, 12, 11, 16, 17});
    clickKeys({4, 7, 12, 21, 8, 13, 17});
    options.spelling().setOn(true);
    QTest::qWait(200);
    save(form->grab(), "main-finder-harmony.png");
    clickKeys({8, 13, 17, 0, 1, 2});
    save(form->grab(), "main-finder-nochord.png");
    options.finder().setActive(false);
    QTest::qWait(200);
    save(form->grab(), "main-harmony.png");
    // A port chosen in an earlier run that has gone since.
    const QString settings = QDir(g_outdir).filePath(QStringLiteral("options.conf"));
    QFile::remove(settings);
    (void)tonvista::app::saveOptions(settings, {true, QStringLiteral("Gone Synth:Synth Port 1")});
    options.useSettingsFile(settings);
    QTest::qWait(200);
    save(form->grab(), "main-output-gone.png");
    // The notes line when the synthesizer has no SoundFont.
    const tonvista::app::SoundStatus::Note note = tonvista::app::SoundStatus::noteFor(
        QStringLiteral("No General MIDI SoundFont was found: install the package fluid-soundfont-gm."));
    form->note().show(note.text, note.detail);
    QTest::qWait(200);
    save(form->grab(), "main-note-soundfont.png");

    // The progression window with both hands of a chord on its own keyboard.
    form->progressionOption().action()->trigger();
    tonvista::app::ProgressionWindow* progression = form->progressionOption().window();
    child<QPlainTextEdit>(progression, "progressionEdit")->setPlainText(QStringLiteral("Dm9 G13 | Cmaj9 | A7b9"));
    (void)progression->readProgression();
    progression->showChord(1);
    QTest::qWait(300);
    save(progression->grab(), "progression.png");
    form->close();
    return 0;
}
