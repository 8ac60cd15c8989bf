// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/findermode.h"
#include "app/widgets/keyboardview.h"
#include "app/options/windowoptions.h"
#include "chords/finder/findersession.h"
#include "chords/theory/formulatable.h"
#include "tests/app/optionsdriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using chords::formulaIndex;
using testing::clickEntry;
using testing::clickKey;
using testing::MainWindowDriver;
using testing::openOptionsMenu;
using testing::options;
using testing::startFinder;

QListWidget* answerList(MainWindowDriver& tonvista) { return tonvista.control<QListWidget>("Akkoordlijst"); }

QStringList listed(MainWindowDriver& tonvista)
{
    QStringList names;
    QListWidget* list = answerList(tonvista);
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

TEST(FinderMode, TheOptionsMenuGetsItsEntriesWhenFirstOpened)
{
    MainWindowDriver tonvista;
    auto* menu = tonvista.control<QMenu>("Opties1");
    EXPECT_EQ(menu->actions().size(), 1); // the window as it always was
    openOptionsMenu(tonvista);
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts, QStringList({"Akkoord&kleuren", "&Duidelijke toetsen", "Akkoord &zoeken", "&Spelling volgens de harmonieleer",
                                  "MIDI-&uitvoer", "MIDI-&invoer", "Akkoorden&reeks..."}));
    EXPECT_TRUE(tonvista.control<QAction>("Akkoordzoeken1")->isCheckable());
    EXPECT_FALSE(tonvista.control<QAction>("Akkoordzoeken1")->isChecked());
    EXPECT_TRUE(tonvista.control<QAction>("Harmonieleer1")->isChecked()); // spelled by harmony
    menu->hide();
    EXPECT_EQ(answerList(tonvista), nullptr); // made at the first use of the finder
}

TEST(FinderMode, ClicksOnThePictureLightKeysAndNameTheChord)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    // It begins with the keys the picture showed: C major.
    EXPECT_EQ(tonvista.label(), "C");
    EXPECT_EQ(tonvista.field(), "C E G ");
    ASSERT_NE(answerList(tonvista), nullptr);
    EXPECT_TRUE(answerList(tonvista)->isVisible());
    EXPECT_EQ(answerList(tonvista)->geometry(), QRect(14, 359, 796, 20));
    EXPECT_EQ(listed(tonvista), QStringList({"C"}));

    struct Step {
        int key;
        std::vector<int> lit;
        const char* label;
        const char* field;
        QStringList answers;
    };
    const Step steps[] = {
        {0, {4, 7}, "?", "E G ", {"Geen akkoord"}},
        {12, {4, 7, 12}, "C/E", "E G C ", {"C/E"}},
        {9, {4, 7, 9, 12}, "Am7/E", "E G A C ", {"Am7/E", "C6/E"}},
        {9, {4, 7, 12}, "C/E", "E G C ", {"C/E"}},
        {3, {3, 4, 7, 12}, "?", "D# E G C ", {"Geen akkoord"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        clickKey(tonvista, step.key);
        EXPECT_EQ(tonvista.litKeys(), step.lit);
        EXPECT_EQ(tonvista.label(), step.label);
        EXPECT_EQ(tonvista.field(), step.field);
        EXPECT_EQ(listed(tonvista), step.answers);
    }
    // The black key above row 100, the white key under it below.
    clickKey(tonvista, 3);
    QTest::mouseClick(tonvista.control("Image1"), Qt::LeftButton, {}, QPoint(55, 99));
    QTest::mouseClick(tonvista.control("Image1"), Qt::LeftButton, {}, QPoint(55, 100));
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{2, 3, 4, 7, 12}));
}

TEST(FinderMode, TheListShowsTheOtherAnswersOnAClick)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    clickKey(tonvista, 9); // C E G A: C6 and Am7 over C
    EXPECT_EQ(listed(tonvista), QStringList({"C6", "Am7/C"}));
    EXPECT_EQ(tonvista.label(), "C6");
    QListWidget* list = answerList(tonvista);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(tonvista.label(), "Am7/C");
    EXPECT_EQ(tonvista.field(), "C E G A ");
    EXPECT_EQ(list->item(1)->toolTip(), "Am7/C: C E G A");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7, 9}));
}

TEST(FinderMode, LeavingKeepsTheLastAnswer)
{
    MainWindowDriver tonvista;
    tonvista.click("molbutton");
    tonvista.click("Disbutton");
    tonvista.clickFormula(formulaIndex("m7"));
    tonvista.click("rightbutton"); // Ebm7 over its third
    startFinder(tonvista);
    // The chosen chord is the answer shown at first, though the same keys are Gb6 too.
    EXPECT_EQ(tonvista.label(), "Ebm7/Gb");
    EXPECT_EQ(tonvista.selectedFormula(), formulaIndex("m7"));
    clickKey(tonvista, 15); // Gb Bb Db: Gb major
    EXPECT_EQ(tonvista.label(), "Gb");
    QMenu* menu = openOptionsMenu(tonvista);
    clickEntry(menu, tonvista.control<QAction>("Akkoordzoeken1"));

    EXPECT_FALSE(options(tonvista).finder().isActive());
    EXPECT_FALSE(tonvista.control<QAction>("Akkoordzoeken1")->isChecked());
    EXPECT_FALSE(answerList(tonvista)->isVisible());
    EXPECT_EQ(tonvista.label(), "Gb");
    EXPECT_EQ(tonvista.tones(), "Gb Bb Db");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{6, 10, 13}));
    EXPECT_TRUE(tonvista.control<QAbstractButton>("Fisbutton")->isChecked());
    EXPECT_EQ(tonvista.selectedFormula(), formulaIndex("maj"));
    // The next inversion goes on from the answer.
    tonvista.click("rightbutton");
    EXPECT_EQ(tonvista.tones(), "Bb Db Gb");
}

// The finder's answer is the chord the controls hold: they never contradict its name, and the
// arrows and play buttons act on it, in its inversion.
TEST(FinderMode, TheControlsHoldTheAnswer)
{
    struct Case {
        std::vector<int> keys; // clicked after the start's C E G are put out
        bool flats;
        const char* label;
        const char* rootButton;
        const char* formula;
        const char* afterRightArrow;
    };
    const Case cases[] = {
        {{2, 5, 9}, false, "Dm", "DButton", "m", "F A D"},
        {{4, 7, 12}, false, "C/E", "CButton", "maj", "G C E"},
        {{3, 7, 10}, true, "Eb", "Disbutton", "maj", "G Bb Eb"},
        {{3, 7, 10}, false, "D#", "Disbutton", "maj", "F## A# D#"},
        {{1, 4, 8, 11}, false, "C#m7", "Cisbutton", "m7", "E G# B C#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MainWindowDriver tonvista;
        if (c.flats)
            tonvista.click("molbutton");
        startFinder(tonvista);
        for (const int key : {0, 4, 7})
            clickKey(tonvista, key);
        for (const int key : c.keys)
            clickKey(tonvista, key);
        EXPECT_EQ(tonvista.label(), c.label);
        EXPECT_TRUE(tonvista.control<QAbstractButton>(c.rootButton)->isChecked());
        EXPECT_EQ(tonvista.control<QAbstractButton>("molbutton")->isChecked(), c.flats);
        EXPECT_EQ(tonvista.control<QAbstractButton>("kruisbutton")->isChecked(), !c.flats);
        EXPECT_EQ(tonvista.selectedFormula(), formulaIndex(c.formula));
        // Play sounds the answer's keys.
        EXPECT_EQ(chords::litKeyIndices(options(tonvista).playedKeys(tonvista.form().workbench().state().litKeys)),
                  c.keys);
        tonvista.click("rightbutton");
        EXPECT_FALSE(options(tonvista).finder().isActive());
        EXPECT_EQ(tonvista.label(), QString(c.label).section('/', 0, 0));
        EXPECT_EQ(tonvista.tones(), c.afterRightArrow);
        EXPECT_TRUE(tonvista.control<QAbstractButton>(c.rootButton)->isChecked());
    }
}

TEST(FinderMode, KeysThatMakeNoChordShowNoRootAndNoFormulaChosen)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    clickKey(tonvista, 1);
    clickKey(tonvista, 2); // C C# D E G: no chord of either table
    EXPECT_EQ(tonvista.label(), "?");
    for (QAbstractButton* button : tonvista.form().findChildren<QAbstractButton*>()) {
        if (button->objectName().endsWith("utton") && button->objectName() != "kruisbutton") {
            EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(tonvista.selectedFormula(), -1);
    EXPECT_TRUE(tonvista.control<QAbstractButton>("kruisbutton")->isChecked());
    // A chord again, and the controls follow it.
    clickKey(tonvista, 2);
    clickKey(tonvista, 1);
    EXPECT_TRUE(tonvista.control<QAbstractButton>("CButton")->isChecked());
    EXPECT_EQ(tonvista.selectedFormula(), 0);
    // Leaving with no chord shows the last one found, with its controls.
    clickKey(tonvista, 1);
    clickKey(tonvista, 2);
    options(tonvista).finder().setActive(false);
    EXPECT_EQ(tonvista.label(), "C");
    EXPECT_TRUE(tonvista.control<QAbstractButton>("CButton")->isChecked());
    EXPECT_EQ(tonvista.selectedFormula(), 0);
}

TEST(FinderMode, TheAnswersAreReadableInFullInTheWindowsFont)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    // C# E G# C D# F# G#: C#m/maj7add11 over G# among others.
    for (const int key : {0, 4, 7})
        clickKey(tonvista, key);
    for (const int key : {8, 13, 16, 20, 24})
        clickKey(tonvista, key);
    QListWidget* list = answerList(tonvista);
    EXPECT_EQ(list->font().pixelSize(), tonvista.form().font().pixelSize());
    EXPECT_EQ(list->font().pixelSize(), 18);
    QStringList names = listed(tonvista);
    ASSERT_FALSE(names.isEmpty());
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        SCOPED_TRACE(names[row].toStdString());
        EXPECT_GE(place.width(), metrics.horizontalAdvance(names[row]));
        EXPECT_GE(place.height(), metrics.height() - 2);
    }
    // Out of the way of the chord name and of every control.
    for (const char* name : {"grondtoonbox", "GroupBox1", "GroupBox2", "Label2", "Image1"})
        EXPECT_FALSE(list->geometry().intersects(tonvista.control(name)->geometry())) << name;
}

TEST(FinderMode, EnterLeavesTheChosenChordAlone)
{
    MainWindowDriver tonvista;
    tonvista.click("rightbutton"); // E G C; Enter would build E major on E
    startFinder(tonvista);
    tonvista.typeKey("Edit1", Qt::Key_Return);
    EXPECT_TRUE(options(tonvista).finder().isActive());
    options(tonvista).finder().setActive(false);
    EXPECT_EQ(tonvista.field(), "E G C ");
    EXPECT_EQ(tonvista.label(), "C");
    tonvista.typeKey("Edit1", Qt::Key_Return); // and outside the mode it does as before
    EXPECT_EQ(tonvista.tones(), "E G# B");
}

TEST(FinderMode, NamesBlackKeyRootsAsTheAccidentalToggleSays)
{
    MainWindowDriver tonvista;
    tonvista.click("molbutton");
    tonvista.click("Cisbutton");
    startFinder(tonvista);
    EXPECT_EQ(tonvista.label(), "Db");
    clickKey(tonvista, 1);
    clickKey(tonvista, 13); // F G# Db
    EXPECT_EQ(tonvista.label(), "Db/F");
    EXPECT_EQ(tonvista.field(), "F Ab Db ");
}

TEST(FinderMode, KeepsItsKeysWhenTheColoursChange)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    clickKey(tonvista, 0);
    clickKey(tonvista, 1);
    tonvista.form().workbench().setKeyColors(0x0000FF, 0x00FF00);
    tonvista.form().redrawKeyboard(); // what "Toepassen" in the colour dialog does
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{1, 4, 7}));
    const QImage picture = tonvista.control<KeyboardView>("Image1")->picture();
    EXPECT_EQ(QColor(picture.pixel(testing::keyCentre(1))), QColor(0, 255, 0));
}

} // namespace
} // namespace tonvista::app
