// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player can read, in each interface language, is of that
// language: the windows, their menus and tooltips, the dialogs (Qt's colour
// picker too) and the error box.
#include "app/startup/interfacelanguage.h"
#include "app/widgets/statusnote.h"
#include "app/options/findermode.h"
#include "app/options/windowoptions.h"
#include "dialogs/keycolorsdialog.h"
#include "app/settings/optionsfile.h"
#include "app/sound/soundstatus.h"
#include "tests/app/optionsdriver.h"
#include "tests/support/virtualmidioutputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::options;
using testing::whenModal;

// Words that only one of the two languages uses; a text holding one of the
// other language's is untranslated.
const QSet<QString> kEnglishWords{
    "the", "and", "to", "with", "not", "no", "none", "colour", "colours", "color", "colors", "select", "cancel",
    "basic", "custom", "chord", "chords", "find", "key", "keys", "sound", "play", "quit", "root", "options",
    "default", "apply", "undo", "click", "found", "tones", "inversion", "inversions", "next", "previous",
    "sharps", "flats", "strike", "output", "input", "embedded", "spell", "harmony", "by", "from",
    "preview", "white", "black", "pick", "screen", "red", "green", "blue", "install", "package", "running"};
const QSet<QString> kDutchWords{
    "de", "het", "een", "en", "van", "niet", "geen", "kleur", "kleuren", "akkoord", "akkoorden", "toetsen",
    "toets", "annuleren", "toepassen", "standaardkleuren", "opties", "grondtoon", "omkering", "omkeringen",
    "spelen", "zoeken", "selecteren", "basiskleuren", "aangepaste", "klik", "gevonden", "mollen", "kruisen",
    "vorige", "volgende", "aanslaan", "afspelen", "formule", "voorbeeld", "witte", "zwarte", "ongedaan", "door",
    "speelt", "geluid", "installeer", "pakket", "draait", "uitvoer", "invoer", "ingebouwde", "harmonieleer",
    "akkoordtonen", "akkoordkleuren", "rood", "groen", "blauw", "zonder"};

// The texts read so far, each with where it was read.
struct Walk {
    QStringList texts;

    void add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            texts << where + QStringLiteral(": ") + text;
    }

    // Every visible widget of `window` and its own menus: texts, titles, tooltips, accessible names.
    void window(QWidget* window)
    {
        const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                            : window->objectName();
        add(name + ".title", window->windowTitle());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->window() != window || !widget->isVisibleTo(window))
                continue;
            const QString at = name + '.' + widget->objectName();
            add(at + ".tip", widget->toolTip());
            add(at + ".name", widget->accessibleName());
            if (const auto* label = qobject_cast<QLabel*>(widget))
                add(at, label->text());
            if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                add(at, button->text());
            if (const auto* box = qobject_cast<QGroupBox*>(widget))
                add(at, box->title());
            if (const auto* edit = qobject_cast<QLineEdit*>(widget))
                add(at + ".placeholder", edit->placeholderText());
            if (const auto* list = qobject_cast<QListWidget*>(widget))
                for (int row = 0; row < list->count(); ++row) {
                    add(at + ".item", list->item(row)->text());
                    add(at + ".item.tip", list->item(row)->toolTip());
                }
        }
        for (const QMenu* menu : window->findChildren<QMenu*>())
            this->menu(menu);
    }

    void menu(const QMenu* menu)
    {
        add(menu->objectName(), menu->title());
        for (const QAction* action : menu->actions()) {
            add(menu->objectName() + '/', action->text());
            if (action->toolTip() != QString(action->text()).remove('&'))
                add(menu->objectName() + "/.tip", action->toolTip());
        }
    }
};

// The words of a text, without the technical names in it (paths, settings, variables).
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression technical(QStringLiteral("[./_=]"));
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList words;
    for (const QString& token : QString(text).remove('&').toLower().split(' ', Qt::SkipEmptyParts))
        if (!token.contains(technical))
            words += token.split(nonLetters, Qt::SkipEmptyParts);
    return words;
}

// Every text the test can make Tonvista show, in the interface installed now.
QStringList everyText()
{
    Walk walk;
    {
        // The error boxes, whole: of a colour file that holds no colours (the file's own text, quoted
        // in it, holds no words), at start, and of one that cannot be written, a pipe nobody reads, at close.
        const TonvistaApplication::ErrorBoxHook test = TonvistaApplication::setErrorBoxHook({});
        const auto readBox = [&walk](const QString& where) {
            whenModal([&walk, where](QDialog* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                ASSERT_NE(box, nullptr);
                walk.add(where + ".title", box->windowTitle());
                walk.add(where, box->text());
                for (const QAbstractButton* button : box->buttons())
                    walk.add(where + ".button", button->text());
            });
        };
        readBox(QStringLiteral("errorbox.start"));
        MainWindowDriver garbage("12x\r\n");
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("tonvista.config")));
        EXPECT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        MainWindowDriver pipe(QByteArray(), dir.path());
        readBox(QStringLiteral("errorbox.close"));
        pipe.click("Closebutton");
        TonvistaApplication::setErrorBoxHook(test);
    }

    MainWindowDriver tonvista;
    MainWindow& form = tonvista.form();
    // The menus' entries as they open, the finder with no chord and the notes line.
    (void)options(tonvista).menu().finderAction();
    testing::openSubmenu(options(tonvista).menu().inputMenu());
    options(tonvista).menu().inputMenu()->hide();
    options(tonvista).finder().setActive(true);
    options(tonvista).finder().toggleKey(1);
    walk.window(&form);
    QMenu* output = options(tonvista).menu().outputMenu();
    testing::openSubmenu(output);
    walk.add("output/", output->actions().value(0)->text()); // the rest are the ports' own names
    output->hide();
    options(tonvista).finder().setActive(false);
    chords::ChordMatch voiced;
    voiced.name = "G13";
    voiced.omitted = {5, 11};
    walk.add("finder.omitted", FinderMode::answerTitle(voiced));
    midigen::VirtualMidiOutputs gone(0);
    for (const char* reason :
         {"No General MIDI SoundFont was found: install the package fluid-soundfont-gm.",
          "No audio output could be opened (tried pulseaudio, alsa, jack): start a sound server.",
          "The SoundFont named in TONVISTA_SOUNDFONT cannot be read: /x.sf2.",
          "The audio driver \"oss\" named in TONVISTA_AUDIO_DRIVER could not be started.",
          "The sound server does not answer: the audio output (pulseaudio) did not open within 5 seconds.",
          "The sound server stopped answering: the audio output (pulseaudio) took no sound for 2 seconds.",
          "the sound module /x/libtonvista-sound.so is damaged: reinstall tonvista"}) {
        const SoundStatus::Note note = SoundStatus::noteFor(QString::fromLatin1(reason));
        walk.add("note", note.text);
        walk.add("note.tip", note.detail);
    }
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("options.conf"));
        EXPECT_EQ(saveOptions(path, {false, "Gone:Port"}), QString());
        options(tonvista).useSettingsFile(path);
        walk.add("note.gone", options(tonvista).statusNote());
        // A choice that cannot be kept: its folder is a file.
        options(tonvista).useSettingsFile(dir.filePath(QStringLiteral("options.conf/options.conf")));
        options(tonvista).spelling().setOn(false);
        walk.add("note.unsaved", options(tonvista).statusNote());
        options(tonvista).spelling().setOn(true);
    }

    // The two dialogs, and Qt's colour picker opened from the colour dialog.
    whenModal([&walk](QDialog* dialog) { walk.window(dialog); });
    tonvista.click("Button1");
    whenModal([&walk](QDialog* dialog) {
        walk.window(dialog);
        whenModal([&walk](QDialog* picker) {
            EXPECT_NE(qobject_cast<QColorDialog*>(picker), nullptr);
            walk.window(picker);
        });
        QTest::mouseClick(dialog->findChild<QWidget*>("whitebox"), Qt::LeftButton);
    });
    form.onKeyColorsClicked();
    return walk.texts;
}

// The texts of `texts` that hold a word of `other`.
QStringList ofTheOtherLanguage(const QStringList& texts, const QSet<QString>& other)
{
    QStringList found;
    for (const QString& text : texts)
        for (const QString& word : wordsOf(text.section(QStringLiteral(": "), 1)))
            if (other.contains(word)) {
                found << text + QStringLiteral("  [") + word + ']';
                break;
            }
    return found;
}

class OneLanguage : public ::testing::Test {
protected:
    void TearDown() override { removeInterfaceTranslation(); }
};

TEST_F(OneLanguage, TheDutchInterfaceIsDutchThroughoutQtsDialogsToo)
{
    EXPECT_FALSE(installInterfaceTranslation(QLocale::c()));
    EXPECT_TRUE(qtSpeaksDutch());
    const QStringList texts = everyText();
    EXPECT_GT(texts.size(), 60);
    EXPECT_EQ(ofTheOtherLanguage(texts, kEnglishWords), QStringList());
    // Qt's own texts were read: the picker's title and buttons.
    EXPECT_TRUE(texts.contains("QColorDialog.title: Kleur selecteren")) << texts.join('\n').toStdString();
    const QString start = texts.filter("errorbox.start: ").value(0);
    EXPECT_TRUE(start.contains("is geen geheel getal") && start.contains("Standaardkleuren")) << start.toStdString();
    EXPECT_TRUE(texts.filter("errorbox.close: ").value(0).endsWith("geen programma leest uit de pipe"));
    EXPECT_TRUE(texts.filter("note.unsaved: ").value(0).contains("is niet te maken"));
}

TEST_F(OneLanguage, TheEnglishInterfaceIsEnglishThroughout)
{
    ASSERT_TRUE(installInterfaceTranslation(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    EXPECT_FALSE(qtSpeaksDutch());
    const QStringList texts = everyText();
    EXPECT_GT(texts.size(), 60);
    EXPECT_EQ(ofTheOtherLanguage(texts, kDutchWords), QStringList());
    EXPECT_TRUE(texts.contains("QColorDialog.title: Select Colour")) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("Opties1/: &Spell by harmony"));
    EXPECT_TRUE(texts.contains("finder.omitted: G13 (no 5, 11)"));
    const QString start = texts.filter("errorbox.start: ").value(0);
    EXPECT_TRUE(start.contains("is not a whole number") && start.contains("Default colours")) << start.toStdString();
    EXPECT_TRUE(texts.filter("errorbox.close: ").value(0).endsWith("no program is reading from the pipe"));
    EXPECT_TRUE(texts.filter("note.unsaved: ").value(0).contains("cannot be created"));
    // One spelling of the word throughout.
    for (const QString& text : texts)
        EXPECT_FALSE(wordsOf(text).contains("color") || wordsOf(text).contains("colors"))
            << text.toStdString();
}

} // namespace
} // namespace tonvista::app
