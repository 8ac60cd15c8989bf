// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every act of the buttons that never take the focus, from the keyboard alone, wherever the focus
// is; and what the window tells a screen reader as the chord changes.
#include "app/mainwindow/chordshortcuts.h"
#include "app/widgets/formulabox.h"
#include "app/widgets/keyboardview.h"
#include "app/widgets/spokennote.h"
#include "app/widgets/symbolfield.h"
#include "dialogs/colorshape.h"
#include "dialogs/keycolorsdialog.h"
#include "tests/app/mainwindowdriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QDialog>
#include <functional>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;

// The key and modifiers of a one-chord shortcut.
std::pair<Qt::Key, Qt::KeyboardModifiers> keyOf(const QKeySequence& keys)
{
    // A QKeySequence can hold up to four strokes and only the first is read here, so a shortcut of
    // two strokes would be tried by its first alone.
    const QKeyCombination combination = keys[0];
    return {combination.key(), combination.keyboardModifiers()};
}

// Sends every shortcut to each of three focused widgets and watches the matching button. The
// actions, the keys and the button names are three lists joined by index alone.
TEST(KeyboardRoutes, EachShortcutPressesItsButtonWhereverTheFocusIs)
{
    MainWindowDriver tonvista;
    const std::vector<QAction*>& actions = tonvista.form().shortcuts().actions();
    const std::vector<QKeySequence> keys = ChordShortcuts::keys();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(actions.size(), keys.size());
    // The order must follow ChordShortcuts::keys(): the twelve roots upwards from C, sharps and
    // flats, the two inversion buttons, then the two play buttons. A shortcut added there needs
    // its button at the same place here.
    const std::vector<const char*> buttons{
        "CButton",   "Cisbutton",  "DButton",    "Disbutton",   "EButton",         "FButton",
        "Fisbutton", "GButton",    "Gisbutton",  "AButton",     "Aisbutton",       "BButton",
        "kruisbutton", "molbutton", "leftbutton", "rightbutton", "Blockplaybutton", "Arpplaybutton"};
    ASSERT_EQ(buttons.size(), keys.size());
    QLineEdit& symbol = tonvista.form().symbolField().edit();
    // A list, a text field and a combo box each handle keys themselves, and so could swallow a
    // shortcut before it reaches its button.
    for (QWidget* focus : {tonvista.control("formulebox"), static_cast<QWidget*>(&symbol),
                           tonvista.control("Instrumentbox")}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        symbol.setText(QStringLiteral("Dm7"));
        // Between "D" and "m", so that a typed character, a deletion in either direction or a
        // cursor move would change the text or the position checked below.
        symbol.setCursorPosition(1);
        focus->setFocus();
        // Focus may arrive only after events have been processed, so the test waits for it instead
        // of reading it at once.
        ASSERT_TRUE(QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(buttons[i]);
            EXPECT_EQ(actions[i]->shortcut(), keys[i]);
            auto* button = tonvista.control<QAbstractButton>(buttons[i]);
            // A new spy for each key, so its count starts at zero.
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            const auto [key, modifiers] = keyOf(keys[i]);
            // The key goes to the focused widget and not to the button, so a click can only come
            // by way of the shortcut.
            QTest::keyClick(focus, key, modifiers);
            EXPECT_EQ(clicked.count(), 1);
            // Buttons that do not stay down have no checked state to look at; for them the click
            // count is the whole check.
            if (button->isCheckable()) {
                EXPECT_TRUE(button->isChecked());
            }
            EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus stays";
            EXPECT_EQ(symbol.text(), "Dm7") << "no character typed, no editing key taken";
            EXPECT_EQ(symbol.cursorPosition(), 1);
        }
    }
    // A root by its shortcut makes the chord, as a click does.
    QTest::keyClick(tonvista.control("formulebox"), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // Only the first letter is compared, since the formula left by the presses above may add a
    // suffix to the name.
    EXPECT_EQ(tonvista.label().left(1), "E");
}

// Holds every shortcut against the others, the Alt letters of the menus and the standard editing
// keys.
TEST(KeyboardRoutes, NoShortcutIsAMenuLetterOrATextFieldsEditingKey)
{
    MainWindowDriver tonvista;
    QSet<QKeySequence> seen;
    const QList<QKeySequence::StandardKey> editing{
        QKeySequence::Undo,         QKeySequence::Redo,         QKeySequence::Cut,         QKeySequence::Copy,
        QKeySequence::Paste,        QKeySequence::SelectAll,    QKeySequence::Delete,      QKeySequence::Backspace,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
        QKeySequence::InsertLineSeparator, QKeySequence::InsertParagraphSeparator, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::MoveToNextPage, QKeySequence::MoveToPreviousPage};
    for (const QKeySequence& keys : ChordShortcuts::keys()) {
        SCOPED_TRACE(keys.toString().toStdString());
        EXPECT_TRUE(keyOf(keys).second.testFlag(Qt::ControlModifier));
        EXPECT_FALSE(keyOf(keys).second.testFlag(Qt::AltModifier)) << "Alt letters open the menus";
        // Looked up before it is inserted, so a hit means that an earlier shortcut already uses
        // the same keys.
        EXPECT_FALSE(seen.contains(keys));
        seen.insert(keys);
        // keyBindings gives the bindings of the platform the test runs on, and there may be
        // several for one command, so the whole list is searched.
        for (QKeySequence::StandardKey key : editing)
            EXPECT_FALSE(QKeySequence::keyBindings(key).contains(keys)) << static_cast<int>(key);
    }
}

// Follows one window through its announcements: formula list, inversion, symbol field, unreadable
// symbol and back to the list. Each step starts from the chord and focus left by the one before,
// so their order matters.
TEST(SpokenChord, TheFocusedObjectDescribesEachNewChordOnce)
{
    MainWindowDriver tonvista;
    // Qt leaves accessibility inactive until an assistive tool asks for it; the test has to switch
    // it on itself.
    QAccessible::setActive(true);
    auto* formulas = tonvista.control<FormulaBox>("formulebox");
    ASSERT_TRUE(QTest::qWaitFor([formulas] { return QApplication::focusWidget() == formulas; }));
    // The window's notice says it, each time it appears.
    auto* notice = tonvista.form().findChild<QWidget*>("tonvistaSpokenNotice");
    // Looks the notice up again on each call, because it may not exist yet or may have been
    // replaced since the last one. It must be visible and carry the Notification role as well as
    // the right text.
    const auto noticeSays = [&](const char* text) {
        notice = tonvista.form().findChild<QWidget*>("tonvistaSpokenNotice");
        return notice != nullptr && notice->isVisible() && notice->accessibleDescription() == text
            && QAccessible::queryAccessibleInterface(notice)->role() == QAccessible::Notification;
    };
    // Down goes from the first formula, major, to the next one, minor: C E G becomes C Eb G.
    QTest::keyClick(formulas, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return noticeSays("Cm: C, Eb, G"); }));
    // The shortcut for the next inversion. The name stays Cm and only the order of the tones
    // changes, so the tones have to be part of what is said.
    QTest::keyClick(formulas, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return noticeSays("Cm: Eb, G, C"); }));
    EXPECT_EQ(tonvista.form().spokenNote().lastSaid(), "Cm: Eb, G, C");

    // In the symbol field the field itself tells the chord, and the list claims no focus.
    QLineEdit& symbol = tonvista.form().symbolField().edit();
    symbol.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &symbol; }));
    symbol.setText(QStringLiteral("Dm7"));
    // Return hands the symbol in; the description is awaited, as it may follow later.
    QTest::keyClick(&symbol, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return symbol.accessibleDescription() == "Dm7: D, F, A, C"; }))
        << symbol.accessibleDescription().toStdString();
    // A list that still reported a focused row would draw a screen reader away from the field
    // being typed in.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(formulas)->focusChild(), nullptr);
    for (int row = 0; row < formulas->count(); ++row)
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(formulas)->child(row)->state().focused) << row;
    // The list gives up its claim to the focus but not its selection, which follows the formula of
    // Dm7.
    EXPECT_EQ(formulas->selectedRow(), tonvista.form().workbench().formulaSelection());

    // An unreadable symbol is said at once, and shown as an alert.
    symbol.setText(QStringLiteral("Hx7"));
    // H is not accepted as a root here, so reading stops at the first letter.
    QTest::keyClick(&symbol, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return symbol.accessibleDescription().startsWith("Hx7: geen grondtoon"); }))
        << symbol.accessibleDescription().toStdString();
    QAccessibleInterface* error = QAccessible::queryAccessibleInterface(tonvista.control("Symboolfout"));
    EXPECT_EQ(error->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(error->text(QAccessible::Description).startsWith("Hx7: geen grondtoon"));

    // Leaving the field gives it its own description back.
    formulas->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == formulas; }));
    EXPECT_TRUE(symbol.accessibleDescription().isEmpty());
    EXPECT_EQ(formulas->currentRow(), formulas->selectedRow()) << "the arrows go on from the chosen formula";
}

TEST(SpokenChord, TheKeyboardPictureTellsItsLitKeys)
{
    MainWindowDriver tonvista;
    // The same picture is read twice, so its description has to follow the chord and not just be
    // set at the start.
    auto* picture = tonvista.control<KeyboardView>("Image1");
    EXPECT_EQ(picture->accessibleName(), "Toetsenbord");
    // Keys 0, 4 and 7 of the picture, counted from its leftmost C, which is named C4.
    EXPECT_EQ(picture->accessibleDescription(), "Verlichte toetsen: C4, E4, G4");
    // Flats first, so that the root is named Eb and not D#; the lit keys are 3, 7 and 10.
    tonvista.click("molbutton");
    tonvista.click("Disbutton");
    EXPECT_EQ(picture->accessibleDescription(), "Verlichte toetsen: Eb4, G4, Bb4");
}

} // namespace
} // namespace tonvista::app

namespace tonvista::app {
namespace {

// Presses both swatches in three ways and counts the dialogs that open, without using the mouse.
TEST(KeyboardRoutes, TheColourSwatchesArePressedFromTheKeyboard)
{
    MainWindowDriver tonvista;
    QWidget* dialog = tonvista.windows().colorform;
    for (const char* name : {"whitebox", "blackbox"}) {
        SCOPED_TRACE(name);
        auto* swatch = dialog->findChild<dialogs::ColorShape*>(QLatin1String(name));
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->focusPolicy(), Qt::StrongFocus) << "a Tab stop";
        // Space and Enter open the colour picker, as a click does; so does the press action.
        int pickers = 0;
        // The handler is set up before the press, because a modal picker can hold the call in
        // how() until it is closed.
        const auto press = [&](const std::function<void()>& how) {
            testing::whenModal([&pickers](QDialog*) { ++pickers; });
            how();
        };
        press([swatch] { QTest::keyClick(swatch, Qt::Key_Space); });
        press([swatch] { QTest::keyClick(swatch, Qt::Key_Return); });
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(swatch);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        press([actions] {
            if (actions != nullptr)
                actions->doAction(QAccessibleActionInterface::pressAction());
        });
        // One picker each for Space, Return and the press action; the counter starts anew for each
        // swatch.
        EXPECT_EQ(pickers, 3);
    }
    // The preview's keys stay pictures.
    EXPECT_EQ(dialog->findChild<QWidget*>("Shape3")->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace tonvista::app
