// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/findermode.h"
#include "app/keyboardview.h"
#include "app/windowoptions.h"
#include "chords/formulatable.h"
#include "tests/app/optionsdriver.h"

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
    EXPECT_EQ(texts, QStringList({"Akkoordkleuren", "Akkoord zoeken", "Spelling volgens de harmonieleer",
                                  "MIDI-uitvoer", "MIDI-invoer", "Akkoordenreeks..."}));
    EXPECT_TRUE(tonvista.control<QAction>("Akkoordzoeken1")->isCheckable());
    EXPECT_FALSE(tonvista.control<QAction>("Akkoordzoeken1")->isChecked());
    EXPECT_FALSE(tonvista.control<QAction>("Harmonieleer1")->isChecked());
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
    EXPECT_EQ(answerList(tonvista)->geometry(), QRect(527, 22, 106, 94));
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

TEST(FinderMode, LeavingRestoresTheChosenChordExactly)
{
    MainWindowDriver tonvista;
    tonvista.click("molbutton");
    tonvista.click("Disbutton");
    tonvista.clickFormula(formulaIndex("m7"));
    tonvista.click("rightbutton"); // Ebm7 over its third
    const QString label = tonvista.label();
    const QString field = tonvista.field();
    const QImage picture = tonvista.control<KeyboardView>("Image1")->picture();

    startFinder(tonvista);
    clickKey(tonvista, 0);
    clickKey(tonvista, 20);
    EXPECT_NE(tonvista.field(), field);
    QMenu* menu = openOptionsMenu(tonvista);
    clickEntry(menu, tonvista.control<QAction>("Akkoordzoeken1"));

    EXPECT_FALSE(options(tonvista).finder().isActive());
    EXPECT_FALSE(tonvista.control<QAction>("Akkoordzoeken1")->isChecked());
    EXPECT_FALSE(answerList(tonvista)->isVisible());
    EXPECT_EQ(tonvista.label(), label);
    EXPECT_EQ(tonvista.field(), field);
    EXPECT_EQ(tonvista.control<KeyboardView>("Image1")->picture(), picture);
    // The next inversion goes on from where the chord was.
    tonvista.click("rightbutton");
    EXPECT_EQ(tonvista.tones(), "A# Db Eb Gb");
}

TEST(FinderMode, APressOnAChordControlEndsItAndActs)
{
    struct Case {
        const char* control;
        const char* label;
        const char* tones;
    };
    for (const Case& c : {Case{"EButton", "E", "E G# B"}, Case{"molbutton", "C", "C E G"},
                          Case{"rightbutton", "C", "E G C"}}) {
        SCOPED_TRACE(c.control);
        MainWindowDriver tonvista;
        startFinder(tonvista);
        clickKey(tonvista, 2);
        tonvista.click(c.control);
        EXPECT_FALSE(options(tonvista).finder().isActive());
        EXPECT_FALSE(tonvista.control<QAction>("Akkoordzoeken1")->isChecked());
        EXPECT_EQ(tonvista.label(), c.label);
        EXPECT_EQ(tonvista.tones(), c.tones);
    }
    MainWindowDriver tonvista;
    startFinder(tonvista);
    tonvista.clickFormula(formulaIndex("m"));
    EXPECT_FALSE(options(tonvista).finder().isActive());
    EXPECT_EQ(tonvista.label(), "Cm");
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
    EXPECT_EQ(tonvista.field(), "F G# Db ");
}

TEST(FinderMode, KeepsItsKeysWhenTheColoursChange)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    clickKey(tonvista, 0);
    clickKey(tonvista, 1);
    tonvista.form().workbench().setKeyColors(0x0000FF, 0x00FF00);
    tonvista.form().tekenkeyboard(); // what "Toepassen" in the colour dialog does
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{1, 4, 7}));
    const QImage picture = tonvista.control<KeyboardView>("Image1")->picture();
    EXPECT_EQ(QColor(picture.pixel(testing::keyCentre(1))), QColor(0, 255, 0));
}

} // namespace
} // namespace tonvista::app
