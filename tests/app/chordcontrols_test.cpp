// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/formulabox.h"
#include "chords/theory/formulatable.h"
#include "tests/app/mainwindowdriver.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tonvista::app {
namespace {

using chords::formulaIndex;
using testing::MainWindowDriver;

// Plays a user's clicks and keys on the main window and compares the chord label, the tones, the
// lit keys and the black keys' captions with fixed values. The tests open windows of their own,
// and most hand run() a table of steps. Within a table the window keeps its state, so a step's
// expected values depend on the steps before it, and reordering or dropping one changes what the
// later ones must show.
const QStringList kSharpCaptions{"C#", "D#", "F#", "G#", "A#"};
// Matches kSharpCaptions position by position, since blackCaptions() is compared as a whole
// ordered list.
const QStringList kFlatCaptions{"Db", "Eb", "Gb", "Ab", "Bb"};

// The steps check the tones field with the classic tables where their names differ from the
// spelling by harmony, the window's default.

/// One thing the player does, and what the window shows after it; expected
/// values left empty are not checked.
struct Step {
    // The tables name these fields with designated initializers, which C++ accepts only in the
    // order of declaration, so moving a field here breaks them.
    enum Action { Click, Formula, Key } action;
    const char* target = nullptr; // the button, or the control that gets the key
    int argument = 0;             // the formula row, or the key
    const char* label = nullptr;
    const char* tones = nullptr;
    // Semitones counted from a C that is 0: C E G is 0, 4, 7, and the C an octave higher is 12. An
    // empty list means unchecked, so a step cannot demand that no key is lit.
    std::vector<int> keys{};
    std::optional<QStringList> captions{};
};

// Compares with EXPECT, so a wrong value does not stop the later steps; the first failure reported
// is the one to look at, as the others may follow from it.
void run(MainWindowDriver& tonvista, const std::vector<Step>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // Steps are numbered from 1 in the failure text, so "step 3" is steps[2].
        SCOPED_TRACE(::testing::Message() << "step " << i + 1);
        switch (step.action) {
        case Step::Click: tonvista.click(step.target); break;
        case Step::Formula: tonvista.clickFormula(step.argument); break;
        case Step::Key: tonvista.typeKey(step.target, static_cast<Qt::Key>(step.argument)); break;
        }
        if (step.label != nullptr) {
            EXPECT_EQ(tonvista.label(), step.label);
        }
        if (step.tones != nullptr) {
            EXPECT_EQ(tonvista.tones(), step.tones);
        }
        if (!step.keys.empty()) {
            EXPECT_EQ(tonvista.litKeys(), step.keys);
        }
        if (step.captions) {
            EXPECT_EQ(tonvista.blackCaptions(), *step.captions);
        }
    }
}

TEST(ChordControls, AccidentalTogglesRenameOnlyTheBlackKeyRoot)
{
    MainWindowDriver tonvista;
    tonvista.useClassicTables();
    run(tonvista, {
        {.action = Step::Click, .target = "Fisbutton", .label = "F#", .tones = "F# A# C#",
         .keys = {6, 10, 13}},
        {.action = Step::Click, .target = "molbutton", .label = "Gb", .tones = "Gb A# C#",
         .captions = kFlatCaptions},
        {.action = Step::Formula, .argument = formulaIndex("m7"), .label = "Gbm7",
         .tones = "Gb A C# E"},
        {.action = Step::Formula, .argument = 0, .label = "Gb", .tones = "Gb A# C#"},
        {.action = Step::Click, .target = "kruisbutton", .label = "F#", .tones = "F# A# C#",
         .captions = kSharpCaptions},
        {.action = Step::Click, .target = "molbutton"},
        {.action = Step::Click, .target = "EButton", .label = "E", .tones = "E G# B"},
        {.action = Step::Click, .target = "Aisbutton", .label = "Bb", .tones = "Bb D F"},
    });
    EXPECT_TRUE(tonvista.control<QAbstractButton>("Aisbutton")->isChecked());
    EXPECT_FALSE(tonvista.control<QAbstractButton>("EButton")->isChecked());
}

// The inversions between the clicks make a rebuild visible. From E G C, a click on CButton, which
// is down already, must bring back C E G; kruisbutton and the formula row already chosen must do
// the same.
TEST(ChordControls, ClickingTheDownButtonRunsItsHandlerAgain)
{
    MainWindowDriver tonvista;
    run(tonvista, {
        {.action = Step::Click, .target = "rightbutton", .tones = "E G C"},
        {.action = Step::Click, .target = "CButton", .label = "C", .tones = "C E G"},
        {.action = Step::Click, .target = "leftbutton", .tones = "G C E"},
        {.action = Step::Click, .target = "kruisbutton", .label = "C", .tones = "C E G"},
        {.action = Step::Click, .target = "rightbutton", .tones = "E G C"},
        {.action = Step::Formula, .argument = 0, .label = "C", .tones = "C E G"},
    });
    // A second click must not release a button that is down, as it would with a plain checkable
    // button.
    EXPECT_TRUE(tonvista.control<QAbstractButton>("CButton")->isChecked());
    EXPECT_TRUE(tonvista.control<QAbstractButton>("kruisbutton")->isChecked());
    EXPECT_EQ(tonvista.selectedFormula(), 0);
}

// Enter builds the chosen formula on the first tone shown, not on the root in the label. After one
// inversion the tones are E G C, so Enter gives a major chord on E, keys 4, 4+4 and 4+7, while the
// label still reads C.
TEST(ChordControls, EnterRebuildsTheChordWhateverControlHasTheFocus)
{
    for (const char* focused : {"Closebutton", "Button1", "Edit1", "formulebox", "Instrumentbox"}) {
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both have
        // to be tried.
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(::testing::Message() << focused << " key " << enter);
            MainWindowDriver tonvista;
            run(tonvista, {
                {.action = Step::Key, .target = focused, .argument = enter, .label = "C",
                 .tones = "C E G", .keys = {0, 4, 7}},
                {.action = Step::Click, .target = "rightbutton", .tones = "E G C"},
                {.action = Step::Key, .target = focused, .argument = enter, .label = "C",
                 .tones = "E G# B", .keys = {4, 8, 11}},
            });
            // Consumed: "Stop" and "Info" were not pressed, the list kept "maj".
            EXPECT_TRUE(tonvista.form().isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(tonvista.selectedFormula(), 0);
            // The field is compared with its trailing blanks, which the tones in the steps above
            // do not show.
            EXPECT_EQ(tonvista.field(), "E G# B        ");
        }
    }
}

TEST(ChordControls, EnterWithoutAnInversionKeepsTheTones)
{
    MainWindowDriver tonvista;
    tonvista.useClassicTables();
    tonvista.clickFormula(formulaIndex("13"));
    tonvista.click("EButton");
    const QString before = tonvista.field();
    tonvista.typeKey("Closebutton", Qt::Key_Return);
    EXPECT_EQ(tonvista.field(), before);
    EXPECT_EQ(before, "E Ab B D F# A C#    ");
}

TEST(ChordControls, TheKeyboardChoosesFormulasInTheList)
{
    MainWindowDriver tonvista;
    tonvista.useClassicTables();
    run(tonvista, {
        {.action = Step::Key, .target = "formulebox", .argument = Qt::Key_Down, .label = "Cm",
         .tones = "C Eb G"},
        {.action = Step::Key, .target = "formulebox", .argument = Qt::Key_Right, .label = "Cm6",
         .tones = "C D# G A"},
        {.action = Step::Key, .target = "formulebox", .argument = Qt::Key_End,
         .label = "Cmaj11sus2", .tones = "C D G B D F"},
        {.action = Step::Key, .target = "formulebox", .argument = Qt::Key_Home, .label = "C",
         .tones = "C E G"},
    });
}

TEST(ChordControls, TheListKeepsItsChoice)
{
    MainWindowDriver tonvista;
    tonvista.clickFormula(formulaIndex("m7"));
    tonvista.click("rightbutton");
    auto* box = tonvista.control<FormulaBox>("formulebox");
    // visualItemRect() answers in the viewport's coordinates, which is why the clicks below go to
    // viewport() and not to the list itself.
    const QPoint m7 = box->visualItemRect(box->item(formulaIndex("m7"))).center();
    const QPoint sus4 = box->visualItemRect(box->item(formulaIndex("sus4"))).center();

    // Ctrl+click and Ctrl+Space would deselect in a plain list.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, m7);
    EXPECT_EQ(tonvista.selectedFormula(), formulaIndex("m7"));
    tonvista.typeKey("formulebox", Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(tonvista.selectedFormula(), formulaIndex("m7"));

    // Only the left button chooses.
    tonvista.click("rightbutton");
    QTest::mouseClick(box->viewport(), Qt::RightButton, {}, sus4);
    EXPECT_EQ(tonvista.selectedFormula(), formulaIndex("m7"));
    EXPECT_EQ(tonvista.label(), "Cm7");
    // This is one inversion from C Eb G Bb although rightbutton was clicked twice: choosing m7
    // again with Ctrl rebuilt the chord in between. The right click on sus4 did not.
    EXPECT_EQ(tonvista.tones(), "Eb G Bb C");
}

TEST(ChordControls, InversionsRotateTheTonesAndTheLitKeys)
{
    MainWindowDriver tonvista;
    tonvista.useClassicTables();
    run(tonvista, {
        {.action = Step::Click, .target = "rightbutton", .label = "C", .tones = "E G C",
         .keys = {4, 7, 12}},
        {.action = Step::Click, .target = "rightbutton", .tones = "G C E", .keys = {7, 12, 16}},
        {.action = Step::Click, .target = "leftbutton", .tones = "E G C", .keys = {4, 7, 12}},
        {.action = Step::Click, .target = "leftbutton", .tones = "C E G", .keys = {0, 4, 7}},
        {.action = Step::Click, .target = "leftbutton", .tones = "G C E", .keys = {7, 12, 16}},
    });
    EXPECT_EQ(tonvista.field(), "G C E ");

    tonvista.click("molbutton");
    run(tonvista, {
        {.action = Step::Click, .target = "Cisbutton", .label = "Db", .tones = "Db F G#",
         .keys = {1, 5, 8}},
        {.action = Step::Click, .target = "rightbutton", .tones = "F G# Db", .keys = {5, 8, 13}},
        {.action = Step::Click, .target = "rightbutton", .tones = "G# Db F", .keys = {8, 13, 17}},
        {.action = Step::Click, .target = "rightbutton", .label = "Db", .tones = "Db F G#",
         .keys = {1, 5, 8}},
    });
}

TEST(ChordControls, SevenClicksTurnASevenToneChordFullCircle)
{
    MainWindowDriver tonvista;
    tonvista.useClassicTables();
    tonvista.clickFormula(formulaIndex("13"));
    tonvista.click("EButton");
    for (const char* button : {"rightbutton", "leftbutton"}) {
        SCOPED_TRACE(button);
        for (int i = 0; i < 7; ++i)
            tonvista.click(button);
        EXPECT_EQ(tonvista.tones(), "E Ab B D F# A C#");
    }
}

TEST(ChordControls, LaterActivationsKeepTheChord)
{
    MainWindowDriver tonvista;
    tonvista.click("DButton");
    tonvista.clickFormula(formulaIndex("m7"));
    tonvista.click("rightbutton");
    // Both events are sent straight to the form and handled before sendEvent() returns, so the
    // test needs no window manager to move the focus.
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&tonvista.form(), &deactivate);
    QCoreApplication::sendEvent(&tonvista.form(), &activate);
    EXPECT_EQ(tonvista.label(), "Dm7");
    // Still the inversion made above; a chord rebuilt on activation would read D F A C.
    EXPECT_EQ(tonvista.tones(), "F A C D");
    EXPECT_EQ(tonvista.selectedFormula(), formulaIndex("m7"));
    EXPECT_EQ(tonvista.form().windowTitle(), "Tonvista 2.0");
}

} // namespace
} // namespace tonvista::app
