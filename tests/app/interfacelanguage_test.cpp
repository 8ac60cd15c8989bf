// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/findermode.h"
#include "app/startup/interfacelanguage.h"
#include "app/settings/optionsfile.h"
#include "app/options/windowoptions.h"
#include "chords/symbols/chordsymbol.h"
#include "chords/theory/formulatable.h"
#include "chords/theory/notetables.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/keycolorsdialog.h"
#include "tests/app/optionsdriver.h"
#include "tests/support/virtualmidioutputs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::options;

// Checks which system locales get the English interface, and that the translation reaches the
// texts the windows show. shownTexts gathers the texts of the main window, the info box and the
// colour dialog into one map keyed by object name, so that a Dutch and an English run can be
// compared key by key, while isName exempts texts that are alike in both. The translation belongs
// to the whole process and not to a window: it is installed before the window under test is made,
// and the fixture takes it away after each of its tests.
TEST(InterfaceLanguage, IsEnglishForAnEnglishSystemAndDutchElsewhere)
{
    EXPECT_TRUE(speaksEnglish(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    EXPECT_TRUE(speaksEnglish(QLocale(QLocale::English, QLocale::UnitedStates)));
    // The C locale reports its language as QLocale::C and not as English, so a system without a
    // language set keeps the Dutch texts.
    EXPECT_FALSE(speaksEnglish(QLocale::c()));
    EXPECT_FALSE(speaksEnglish(QLocale(QLocale::Dutch, QLocale::Netherlands)));
    EXPECT_FALSE(speaksEnglish(QLocale(QLocale::German)));
    EXPECT_FALSE(installInterfaceTranslation(QLocale::c()));
    // Called although nothing was installed, so removal has to cope with there being no
    // translation.
    removeInterfaceTranslation();
}

// Every text the player can read in the windows and their menus, by object.
QMap<QString, QString> shownTexts(MainWindowDriver& tonvista)
{
    // Object names make the keys, so two objects of one window with the same name, or with none,
    // share an entry and the last one read wins. The map keeps its keys sorted, which lets two
    // runs compare their key lists directly.
    QMap<QString, QString> texts;
    const auto collect = [&texts](QWidget* window) {
        const QString prefix = window->objectName() + QLatin1Char('.');
        texts[prefix + QStringLiteral("title")] = window->windowTitle();
        // The dialogs are children of the main window: each window its own.
        const auto own = [window](const QWidget* widget) { return widget->window() == window; };
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (own(label))
                texts[prefix + label->objectName()] = label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (own(button))
                texts[prefix + button->objectName()] = button->text();
        for (const QGroupBox* box : window->findChildren<QGroupBox*>())
            if (own(box))
                texts[prefix + box->objectName()] = box->title();
        // Menus skip the own() test: a QMenu is a popup and thus its own window(), so the test
        // would drop every one of them.
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            texts[prefix + menu->objectName()] = menu->title();
            // The index counts all actions, separators included: "Form1.Opties1/2" is the third
            // action of Opties1.
            int index = 0;
            for (const QAction* action : menu->actions())
                texts[prefix + menu->objectName() + QLatin1Char('/') + QString::number(index++)] =
                    action->text();
        }
        // Only tool tips with text get a key, so a tip present in one language alone shows up as a
        // difference in the key lists.
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (own(widget) && !widget->toolTip().isEmpty())
                texts[prefix + widget->objectName() + QStringLiteral(".tip")] = widget->toolTip();
    };
    (void)options(tonvista).menu().finderAction(); // the menu's entries, as at its first opening
    // The finder is on, with key 1 toggled, while the main window is read, so the texts it shows
    // in that state are collected too. It goes off again before the dialogs are read, which leaves
    // the window with its ordinary chord for the checks that follow.
    options(tonvista).finder().setActive(true);
    options(tonvista).finder().toggleKey(1);
    collect(&tonvista.form());
    options(tonvista).finder().setActive(false);
    collect(tonvista.windows().Infoform);
    collect(tonvista.windows().colorform);
    return texts;
}

// Texts that read the same in both languages: names of notes and chords, and the program's title.
bool isName(const QString& text)
{
    // Whatever the symbol reader accepts counts as a name, such as "C" or "Dm7".
    if (chords::readChordSymbol(text.toStdString()).ok())
        return true;
    for (std::size_t key = 0; key < 12; ++key)
        if (text == QLatin1String(chords::sharpnames[key].data(), qsizetype(chords::sharpnames[key].size()))
            || text == QLatin1String(chords::flatnames[key].data(), qsizetype(chords::flatnames[key].size())))
            return true;
    // The last two cover texts that list chord tones, perhaps with padding or other words around
    // them, hence contains() and not equality.
    return text.isEmpty() || text == "?" || text == "Info" || text.startsWith("Tonvista")
        || text.contains("C E G") || text.contains("C# E G");
}

// Removes the translation even when an ASSERT has ended the test early; otherwise windows made by
// later tests in the same process would come up in English.
class EnglishInterface : public ::testing::Test {
protected:
    // Runs after the test body has returned, so the window made there is already destroyed when
    // the translation goes.
    void TearDown() override { removeInterfaceTranslation(); }
};

TEST_F(EnglishInterface, TranslatesEveryTextOfBothWindowsAndTheInfoBox)
{
    // Lives outside the block so that the Dutch window is gone before the translation is
    // installed; neither map then mixes texts from two languages.
    QMap<QString, QString> dutch;
    {
        MainWindowDriver tonvista;
        dutch = shownTexts(tonvista);
    }
    ASSERT_TRUE(installInterfaceTranslation(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    MainWindowDriver tonvista;
    const QMap<QString, QString> english = shownTexts(tonvista);
    // Needed for the loop below: value() gives an empty string for a missing key, which differs
    // from the Dutch text and would pass as translated.
    EXPECT_EQ(english.keys(), dutch.keys());
    for (auto text = dutch.cbegin(); text != dutch.cend(); ++text) {
        SCOPED_TRACE(text.key().toStdString() + ": " + text.value().toStdString());
        if (!isName(text.value())) {
            EXPECT_NE(english.value(text.key()), text.value());
        }
    }
    struct Shown {
        const char* key;
        const char* text;
    };
    // Exact texts for a sample, since the loop above only shows that a text changed. The ampersand
    // marks the menu letter and is part of the text.
    for (const Shown& shown : {Shown{"Form1.Label1", "Chord tones:"},
                               Shown{"Form1.StaticText1", "Inversions"},
                               Shown{"Form1.Closebutton", "Quit"},
                               Shown{"Form1.grondtoonbox", "Root"},
                               Shown{"Form1.GroupBox1", "Formula"},
                               Shown{"Form1.GroupBox2", "Play"},
                               Shown{"Form1.Opties1", "&Options"},
                               Shown{"Form1.Opties1/0", "Chord &colours"},
                               Shown{"Form1.Opties1/2", "&Find chord"},
                               Shown{"Form1.MIDIuitvoer1", "MIDI &output"},
                               Shown{"Infoform.Label2", "by the Tonvista team"},
                               Shown{"Infoform.Button1", "OK"},
                               Shown{"colorform.title", "Chord colours"},
                               Shown{"colorform.standaardbutton", "Default colours"},
                               Shown{"colorform.undobutton", "Undo"}}) {
        EXPECT_EQ(english.value(shown.key), shown.text) << shown.key;
    }
    // The English texts keep clear of their neighbours.
    const QWidget& form = tonvista.form();
    // The label grows with its text: from x 600, with the button at 701, it may be at most 101
    // pixels wide.
    EXPECT_LT(form.findChild<QWidget*>("StaticText1")->geometry().right(),
              form.findChild<QWidget*>("leftbutton")->geometry().left());
    EXPECT_EQ(tonvista.label(), "C");
    EXPECT_EQ(tonvista.tones(), "C E G");
    // What a screen reader says of the icon-only buttons.
    for (const Shown& shown : {Shown{"Blockplaybutton", "Strike the chord"}, Shown{"Arpplaybutton", "Play an arpeggio"},
                               Shown{"leftbutton", "Previous inversion"}, Shown{"rightbutton", "Next inversion"},
                               Shown{"kruisbutton", "Sharps"}, Shown{"molbutton", "Flats"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tonvista.control(shown.key));
        ASSERT_NE(accessible, nullptr) << shown.key;
        EXPECT_EQ(accessible->text(QAccessible::Name), shown.text) << shown.key;
    }

    // The entries made as the menus open, and the window's notes.
    midigen::VirtualMidiOutputs system(1);
    // Declared after the outputs it refers to, so it is destroyed before them.
    const midigen::ScopedMidiOutputs use(system);
    EXPECT_EQ(testing::openSubmenu(options(tonvista).menu().outputMenu()),
              QStringList({"Embedded synthesizer", "Virtual port 0"}));
    options(tonvista).menu().outputMenu()->hide();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.conf"));
    // An empty result means the file was written. The port named here is not among the virtual
    // outputs, which forces the fallback when the file is read.
    ASSERT_EQ(saveOptions(path, {false, "Gone:Port"}), QString());
    options(tonvista).useSettingsFile(path);
    EXPECT_EQ(options(tonvista).statusNote(), "The MIDI output \"Gone:Port\" is gone; the embedded synthesizer plays.");
    // Switched on only now, so that the menu and the fallback note above are made with a working
    // output and the failure first shows when the chord is struck.
    system.faults().probeFails = true;
    tonvista.click("Blockplaybutton");
    EXPECT_EQ(tonvista.control<QLabel>("Statusregel")->text(),
              "No sound: this MIDI output does not play now. Choose another under Options > MIDI output.");
}

// The counterpart of the test above: without a translation the same keys give the Dutch texts.
TEST_F(EnglishInterface, TheCLocaleKeepsTheDutchTexts)
{
    EXPECT_FALSE(installInterfaceTranslation(QLocale::c()));
    MainWindowDriver tonvista;
    const QMap<QString, QString> texts = shownTexts(tonvista);
    EXPECT_EQ(texts.value("Form1.Label1"), "Akkoordtonen:");
    EXPECT_EQ(texts.value("Form1.Closebutton"), "Stop");
    EXPECT_EQ(texts.value("Form1.Opties1/2"), "Akkoord &zoeken");
    EXPECT_EQ(texts.value("Infoform.Label2"), "door het Tonvista-team");
    EXPECT_EQ(texts.value("colorform.okbutton"), "Toepassen");
}

} // namespace
} // namespace tonvista::app
