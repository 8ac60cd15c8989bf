// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chord finder from the computer keyboard alone: a row of letters as a piano octave, Tab that
// keeps the chord found, the answers as a Tab stop, and the shortcuts.
#include "app/mainwindow/mainwindow.h"
#include "app/options/windowoptions.h"
#include "app/widgets/symbolfield.h"
#include "tests/app/optionsdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::options;
using testing::startFinder;

// Starts the finder on C major with the focus in the formula list, then turns the lit keys into
// D major with the letters: A, D and G put C, E and G out; S, T and H light D, F# and A.
QWidget* findDMajorByLetters(MainWindowDriver& tonvista)
{
    startFinder(tonvista);
    QWidget* formulas = tonvista.control("formulebox");
    formulas->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([formulas] { return QApplication::focusWidget() == formulas; }));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_G, Qt::Key_S, Qt::Key_T, Qt::Key_H})
        QTest::keyClick(formulas, key);
    return formulas;
}

TEST(FinderKeyboard, ARowOfLettersPlaysTheKeysAndTabKeepsTheChord)
{
    MainWindowDriver tonvista;
    QWidget* formulas = findDMajorByLetters(tonvista);
    EXPECT_EQ(tonvista.label(), "D");
    EXPECT_EQ(tonvista.field(), "D F# A ");
    // With Shift an octave higher: the C above the picture's top B.
    QTest::keyClick(formulas, Qt::Key_K, Qt::ShiftModifier);
    EXPECT_EQ(options(tonvista).finder().litKeys()[24], true);
    QTest::keyClick(formulas, Qt::Key_K, Qt::ShiftModifier);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(options(tonvista).finder().isActive()) << "Tab keeps the chord found";
    EXPECT_EQ(tonvista.label(), "D");

    // The answers are a Tab stop; in the symbol field the letters are typed.
    auto* answers = tonvista.form().findChild<QListWidget*>("Akkoordlijst");
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(answers->focusPolicy(), Qt::StrongFocus);
    QLineEdit& symbol = tonvista.form().symbolField().edit();
    symbol.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &symbol; }));
    QTest::keyClicks(&symbol, "Ad");
    EXPECT_EQ(symbol.text(), "Ad");
    EXPECT_EQ(tonvista.label(), "D");
}

TEST(FinderKeyboard, AShortcutEndsTheFinderAndActsOnTheChordFound)
{
    MainWindowDriver tonvista;
    QWidget* formulas = findDMajorByLetters(tonvista);
    ASSERT_EQ(tonvista.label(), "D");
    QTest::keyClick(formulas, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier); // next inversion
    EXPECT_FALSE(options(tonvista).finder().isActive());
    EXPECT_EQ(tonvista.tones(), "F# A D");
}

} // namespace
} // namespace tonvista::app
