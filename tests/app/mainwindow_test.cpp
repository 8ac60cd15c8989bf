// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/mainwindow.h"
#include "app/widgets/formulabox.h"
#include "app/widgets/keyboardview.h"
#include "chords/theory/color.h"
#include "chords/qt/qimagecanvas.h"
#include "tests/app/mainwindowdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::litKeysIn;
using testing::MainWindowDriver;

// Holds the main window to its expected state at the start, its geometry, fonts, menus, lists and
// focus rules, and to the pixels of its picture. Each test makes a MainWindowDriver of its own, so
// it begins with C major and does not depend on what another test clicked. Controls are found by
// object name, which makes those names part of what the tests rely on. Widgets are mostly asked
// for their properties, while the last test grabs the client area and reads the drawn result.
TEST(MainWindow, StartsWithCMajor)
{
    MainWindowDriver tonvista;
    EXPECT_EQ(tonvista.form().windowTitle(), "Tonvista 2.0");
    EXPECT_EQ(tonvista.selectedFormula(), 0);
    EXPECT_TRUE(tonvista.control<QAbstractButton>("CButton")->isChecked());
    EXPECT_TRUE(tonvista.control<QAbstractButton>("kruisbutton")->isChecked());
    EXPECT_FALSE(tonvista.control<QAbstractButton>("molbutton")->isChecked());
    EXPECT_EQ(tonvista.label(), "C");
    // The trailing spaces belong to the field's text and are compared too.
    EXPECT_EQ(tonvista.field(), "C E G        ");
    EXPECT_EQ(tonvista.blackCaptions(), QStringList({"C#", "D#", "F#", "G#", "A#"}));
    // Keys count in semitones from the picture's leftmost C: 0 is C, 4 is E and 7 is G.
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7}));
    auto* instruments = tonvista.control<QComboBox>("Instrumentbox");
    EXPECT_EQ(instruments->currentIndex(), 0);
    EXPECT_EQ(instruments->currentText(), "AcousticGrandPiano");
}

// A window manager that keeps a new window from the focus (or none at all): the window still comes
// up with its chord.
TEST(MainWindow, StartsWithCMajorWhenNeverActivated)
{
    // Installed on the application, the filter sees an event before the object it is meant for.
    // Returning true stops WindowActivate there, and all other events pass.
    struct ActivationBlocker : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            return event->type() == QEvent::WindowActivate;
        }
    } blocker;
    // Has to come before the window is made, or its first activation would slip through.
    QApplication::instance()->installEventFilter(&blocker);
    MainWindowDriver tonvista;
    // Gives work queued while the window came up its turn, so that the checks see the settled
    // state.
    QCoreApplication::processEvents();
    EXPECT_EQ(tonvista.form().windowTitle(), "Tonvista 2.0");
    EXPECT_EQ(tonvista.selectedFormula(), 0);
    EXPECT_EQ(tonvista.field(), "C E G        ");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7}));
    // Taken off while the window still exists, so that its closing and the tests that follow get
    // their activation events.
    QApplication::instance()->removeEventFilter(&blocker);
}

// The rectangle is x, y, width and height. CButton at (20, 53) in grondtoonbox, itself at (14,
// 264), thus stands at (34, 317) in the client area.
struct Place {
    const char* name;
    QRect geometry; // in the client area or in the enclosing group box
};

// Compares geometry exactly, so moving a control by one pixel means changing its row here.
TEST(MainWindow, PlacesEveryControlWhereTheLayoutSays)
{
    MainWindowDriver tonvista;
    const Place places[] = {
        {"Image1", {70, 22, 451, 201}},        {"Edit1", {592, 148, 205, 29}},
        {"leftbutton", {701, 186, 35, 36}},    {"rightbutton", {743, 186, 35, 36}},
        {"Closebutton", {638, 18, 129, 37}},   {"Button1", {638, 60, 129, 37}},
        {"grondtoonbox", {14, 264, 557, 94}},  {"CButton", {20, 53, 59, 26}},
        {"DButton", {79, 53, 59, 26}},         {"EButton", {138, 53, 59, 26}},
        {"FButton", {197, 53, 59, 26}},        {"GButton", {256, 53, 59, 26}},
        {"AButton", {315, 53, 59, 26}},        {"BButton", {374, 53, 59, 26}},
        {"Cisbutton", {50, 28, 59, 26}},       {"Disbutton", {110, 28, 59, 26}},
        {"Fisbutton", {226, 28, 59, 26}},      {"Gisbutton", {287, 28, 60, 26}},
        {"Aisbutton", {349, 28, 59, 26}},      {"kruisbutton", {452, 53, 36, 26}},
        {"molbutton", {487, 53, 37, 26}},      {"GroupBox1", {14, 379, 796, 252}},
        {"formulebox", {20, 30, 757, 200}},    {"GroupBox2", {588, 231, 222, 127}},
        {"Blockplaybutton", {71, 29, 35, 46}}, {"Arpplaybutton", {123, 29, 36, 46}},
        {"Instrumentbox", {11, 84, 200, 29}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const QWidget* control = tonvista.control(place.name);
        // Fatal, since the next line reads through the pointer; a renamed control ends the test
        // here.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.geometry);
    }
    // Labels size themselves to their text from their top left corner.
    for (const auto& [name, corner] : {std::pair{"Label2", QPoint(264, 236)},
                                       std::pair{"Label1", QPoint(592, 121)},
                                       std::pair{"StaticText1", QPoint(600, 194)}}) {
        SCOPED_TRACE(name);
        const auto* label = tonvista.control<QLabel>(name);
        EXPECT_EQ(label->pos(), corner);
        // No fixed size is given, as it depends on the text and the font; only the corner is part
        // of the layout.
        EXPECT_EQ(label->size(), label->sizeHint());
    }
}

TEST(MainWindow, HasAFixedClientAreaWithACloseBoxOnly)
{
    MainWindowDriver tonvista;
    MainWindow& form = tonvista.form();
    // The size of the central widget alone: the menu bar lies outside it and makes the window
    // taller.
    EXPECT_EQ(form.centralWidget()->size(), QSize(824, 644));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST(MainWindow, IsMadeAndDrawnWithoutAnIconEnginePlugin)
{
    // Its pictures are drawn by an icon engine of its own: Qt's SVG icon plugin, found and loaded
    // at the first SVG icon, costs the window's start more than drawing all of them.
    MainWindowDriver tonvista;
    // Grabbing a menu paints it, and painting is what makes its icons be drawn; a plugin would be
    // loaded at that moment, so the check has to come after the grabs.
    for (QAction* menu : tonvista.form().menuBar()->actions())
        EXPECT_FALSE(menu->menu()->grab().isNull());
    EXPECT_FALSE(tonvista.form().grab().isNull());
    // Linux lists here every file mapped into the process, loaded plugins included. It covers the
    // whole process, so a plugin loaded by an earlier test in the same run would be found as well.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("/iconengines/"));
}

TEST(MainWindow, OffersTheColourCommandInTheOptionsMenu)
{
    MainWindowDriver tonvista;
    const QList<QAction*> menus = tonvista.form().menuBar()->actions();
    ASSERT_EQ(menus.size(), 2) << "Opties, then the menu of the chord's shortcuts";
    EXPECT_EQ(menus[0]->text(), "&Opties");
    EXPECT_EQ(menus[1]->text(), "&Akkoord");
    ASSERT_NE(menus[0]->menu(), nullptr);
    const QList<QAction*> commands = menus[0]->menu()->actions();
    // Just one as long as the options have not added theirs; after finderAction() in
    // interfacelanguage_test.cpp the same menu has an entry at index 2.
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0]->objectName(), "Akkoordkleuren1");
    EXPECT_EQ(commands[0]->text(), "Akkoord&kleuren");
    EXPECT_FALSE(commands[0]->icon().isNull());
}

TEST(MainWindow, GivesItsOptionsThePictureTheMenuAndTheControlsThatChooseTheChord)
{
    MainWindowDriver tonvista;
    // Taken as the base type, so that the test reaches the window only through the interface its
    // options use.
    ChordWindow& window = tonvista.form();
    // Addresses are compared: it must be the very widget in the window, not one that looks like
    // it.
    EXPECT_EQ(&window.keyboardPicture(), tonvista.control<KeyboardView>("Image1"));
    EXPECT_EQ(&window.optionsMenu(), tonvista.control<QMenu>("Opties1"));
    EXPECT_EQ(&window.clientArea(), tonvista.form().centralWidget());
    // Names are gathered in the order chordControls() gives them, and the comparison below checks
    // that order too.
    QStringList names;
    for (const QWidget* control : window.chordControls())
        names << control->objectName();
    // Neither the play commands nor the instrument: they leave the chord as it is.
    EXPECT_EQ(names, QStringList({"CButton", "Cisbutton", "DButton", "Disbutton", "EButton", "FButton",
                                  "Fisbutton", "GButton", "Gisbutton", "AButton", "Aisbutton", "BButton",
                                  "kruisbutton", "molbutton", "formulebox", "leftbutton", "rightbutton",
                                  "Akkoordsymbool"}));
}

TEST(MainWindow, DrawsArialAsLiberationSansAtTheLayoutsPixelSizes)
{
    MainWindowDriver tonvista;
    struct Font {
        const char* control;
        int pixels;
        bool bold;
    };
    // Sizes are in pixels and not in points, so they do not change with the screen's resolution.
    for (const Font& font : {Font{"Label2", 22, true}, Font{"Label1", 18, false},
                             Font{"Edit1", 18, false}, Font{"formulebox", 18, false},
                             Font{"Closebutton", 17, false}, Font{"Button1", 17, false},
                             Font{"CButton", 18, false}}) {
        SCOPED_TRACE(font.control);
        // QFontInfo tells which font is really used after matching, where QFont would only repeat
        // what was asked for.
        const QFontInfo shown(tonvista.control(font.control)->font());
        EXPECT_EQ(shown.family(), "Liberation Sans");
        EXPECT_EQ(shown.pixelSize(), font.pixels);
        EXPECT_EQ(shown.bold(), font.bold);
    }
    const QPalette palette = tonvista.control("Label2")->palette();
    EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::red));
}

TEST(MainWindow, ListsTheFormulasInSixColumnsOfNineRows)
{
    MainWindowDriver tonvista;
    auto* box = tonvista.control<FormulaBox>("formulebox");
    // Fatal, because the items are then fetched by row; 54 is six columns of nine.
    ASSERT_EQ(box->count(), 54);
    EXPECT_EQ(box->item(0)->text(), "maj");
    EXPECT_EQ(box->item(53)->text(), "maj11sus2");
    const QRect first = box->visualItemRect(box->item(0));
    EXPECT_EQ(first.height(), 21);
    for (int row = 0; row < 54; ++row) {
        SCOPED_TRACE(row);
        const QRect place = box->visualItemRect(box->item(row));
        // Rows run down a column first. Row 53 is in column 53 / 9 = 5 at place 53 % 9 = 8, thus 8
        // * 21 = 168 pixels below the first row.
        EXPECT_EQ(place.top() - first.top(), (row % 9) * 21);
        EXPECT_EQ(place.left() - first.left(), (row / 9) * first.width());
        // Every item lies wholly within the viewport, so the list shows all its formulas without
        // scrolling.
        EXPECT_TRUE(box->viewport()->rect().contains(place));
    }
}

TEST(MainWindow, OpensTenInstrumentsWithoutFreeText)
{
    MainWindowDriver tonvista;
    auto* box = tonvista.control<QComboBox>("Instrumentbox");
    EXPECT_EQ(box->count(), 10);
    // As many as there are instruments, so the open list needs no scroll bar.
    EXPECT_EQ(box->maxVisibleItems(), 10);
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->itemText(5), "Harpsicord");
    EXPECT_EQ(box->itemText(9), "ReedOrgan");
}

TEST(MainWindow, SpeedButtonsNeverTakeTheFocus)
{
    MainWindowDriver tonvista;
    for (const char* name : {"CButton", "Cisbutton", "BButton", "kruisbutton", "molbutton",
                             "leftbutton", "rightbutton", "Blockplaybutton", "Arpplaybutton"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tonvista.control(name)->focusPolicy(), Qt::NoFocus);
    }
    // The focus is put on a control that does take it, so that a speed button stealing it would
    // show after the click.
    tonvista.control("Closebutton")->setFocus();
    tonvista.click("DButton");
    EXPECT_EQ(QApplication::focusWidget(), tonvista.control("Closebutton"));
}

TEST(MainWindow, ShowsTheChordInAGrabOfTheClientArea)
{
    MainWindowDriver tonvista;
    // The positions below are logical pixels. At a ratio of 2 the grab would be twice as wide and
    // high, and they would point at other places.
    ASSERT_EQ(tonvista.form().devicePixelRatioF(), 1.0);
    tonvista.click("BButton"); // B D# F#: a white and two black keys lit
    const QImage shot = tonvista.form().centralWidget()->grab().toImage();
    const QPoint picture(70, 22);
    // Looks for the keys from the picture's corner within the grab, the place Image1 has in the
    // layout.
    EXPECT_EQ(litKeysIn(shot, picture), (std::vector<int>{11, 15, 18}));
    // Takes positions within the picture and adds its corner, so -1 and 451 fall just outside its
    // 451 columns, 0 to 450.
    const auto rgb = [&](int x, int y) { return QColor(shot.pixel(picture + QPoint(x, y))); };
    // White keys are 30 pixels apart, so B, the seventh, runs from 180 to 210 with its middle at
    // 195. Row 150 lies below the black keys, which end at row 99.
    EXPECT_EQ(rgb(195, 150), chords::toQColor(chords::kDefaultWhiteKeyColor)); // B, key 11
    // Row 50 is on the black keys; x 270 is the border between the ninth and tenth white keys, D
    // and E, where D# lies.
    EXPECT_EQ(rgb(270, 50), chords::toQColor(chords::kDefaultBlackKeyColor));  // D#, key 15
    EXPECT_EQ(rgb(0, 150), QColor(Qt::black));   // the picture's left edge
    EXPECT_EQ(rgb(450, 150), QColor(Qt::black)); // its last column, the last key's edge
    EXPECT_EQ(rgb(30, 150), QColor(Qt::black));  // border of the first two white keys
    EXPECT_EQ(rgb(25, 99), QColor(Qt::black));   // C#'s lower edge
    EXPECT_EQ(rgb(25, 100), QColor(Qt::white));  // below it, the first D
    EXPECT_NE(rgb(-1, 150), QColor(Qt::black));  // the window around the picture
    EXPECT_NE(rgb(451, 150), QColor(Qt::black));

    // Label2's red text starts at its place and Edit1's white field fills its box.
    bool redAtPlace = false;
    // Searches a patch of 36 by 26 pixels for one pure red pixel, since which pixels a letter
    // fills depends on how the font is drawn and its smoothed edges are only partly red.
    for (int y = 236; y < 262; ++y)
        for (int x = 264; x < 300; ++x)
            redAtPlace = redAtPlace || QColor(shot.pixel(x, y)) == QColor(Qt::red);
    EXPECT_TRUE(redAtPlace);
    // Edit1 is 205 pixels wide and 29 high: column 200 is still inside and row 14 is half way
    // down.
    EXPECT_EQ(QColor(shot.pixel(592 + 200, 148 + 14)), QColor(Qt::white));
    // Column 210 is past the right edge, so this proves that the white ends with the field.
    EXPECT_NE(QColor(shot.pixel(592 + 210, 148 + 14)), QColor(Qt::white));
}

} // namespace
} // namespace tonvista::app
