// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/mainwindow.h"
#include "app/startup/interfacelanguage.h"
#include "app/widgets/symbolfield.h"
#include "app/options/windowoptions.h"
#include "chords/theory/chordtypes.h"
#include "tests/app/optionsdriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::options;

// Looks the field up in the window that is passed, as one test here has a second window after the
// first is gone.
QLineEdit* symbolEdit(MainWindowDriver& tonvista) { return tonvista.control<QLineEdit>("Akkoordsymbool"); }

// Types the symbol into the field, as a player does, and presses Enter there.
void enterSymbol(MainWindowDriver& tonvista, const QString& symbol)
{
    QLineEdit* edit = symbolEdit(tonvista);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Typed keys are added to what the field holds, so the symbol of an earlier call has to go
    // first.
    edit->clear();
    QTest::keyClicks(edit, symbol);
    EXPECT_EQ(edit->text(), symbol); // every key but Enter reaches the field
    QTest::keyClick(edit, Qt::Key_Return);
}

// Like enterSymbol, for symbols with signs no key event of the test spells.
void pasteSymbol(MainWindowDriver& tonvista, const QString& symbol)
{
    QLineEdit* edit = symbolEdit(tonvista);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Sets the text without key events, so the check that keys reach the field is left to
    // enterSymbol.
    edit->setText(symbol);
    // This is the Enter of the numeric keypad, where enterSymbol sends the main Return key;
    // between them the helpers cover both.
    QTest::keyClick(edit, Qt::Key_Enter);
}

// Goes through the twelve root buttons in semitone order and gives the name of the first that is
// down. An empty result means no root is chosen, which is the expected state for a chord type
// without a formula.
QString checkedRoot(MainWindowDriver& tonvista)
{
    for (const char* name : {"CButton", "Cisbutton", "DButton", "Disbutton", "EButton", "FButton", "Fisbutton",
                             "GButton", "Gisbutton", "AButton", "Aisbutton", "BButton"})
        if (tonvista.control<QAbstractButton>(name)->isChecked())
            return QString::fromLatin1(name);
    return {};
}

// Reads as empty both when the label is hidden and when it does not exist, so an empty result
// alone does not prove that the label is there.
QString errorShown(MainWindowDriver& tonvista)
{
    const auto* error = tonvista.control<QLabel>("Symboolfout");
    return error != nullptr && error->isVisible() ? error->text() : QString();
}

TEST(SymbolField, EnterShowsTheSymbolsChordAndTheControlsFollowAFormula)
{
    MainWindowDriver tonvista;
    enterSymbol(tonvista, "Ebm7b5/Bb");
    EXPECT_EQ(tonvista.label(), "Ebm7b5/Bb");
    EXPECT_EQ(tonvista.tones(), "Bb Eb Gb Bbb Db");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{10, 13, 15, 18, 21}));
    EXPECT_EQ(checkedRoot(tonvista), "Disbutton");
    EXPECT_TRUE(tonvista.control<QAbstractButton>("molbutton")->isChecked());
    EXPECT_EQ(tonvista.blackCaptions().at(1), "Eb");
    EXPECT_EQ(tonvista.selectedFormula(), chords::formulaIndex("m7b5"));
    EXPECT_TRUE(errorShown(tonvista).isEmpty());

    // The inversion buttons act on it; the play buttons play what is lit.
    tonvista.click("rightbutton");
    EXPECT_EQ(tonvista.tones(), "Eb Gb Bbb Db Bb");
    EXPECT_EQ(options(tonvista).playedKeys(tonvista.form().workbench().state().litKeys),
              tonvista.form().workbench().state().litKeys);
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{3, 6, 9, 10, 13})); // within the octave from Eb
}

TEST(SymbolField, NoControlIsChosenForAFurtherChordTypeAndAChoiceGoesBackToTheButtons)
{
    MainWindowDriver tonvista;
    pasteSymbol(tonvista, QStringLiteral("C\u00B07"));
    EXPECT_EQ(tonvista.label(), QStringLiteral("C\u00B07"));
    EXPECT_EQ(tonvista.tones(), "C Eb Gb Bbb");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_TRUE(checkedRoot(tonvista).isEmpty());
    EXPECT_EQ(tonvista.selectedFormula(), -1);

    tonvista.clickFormula(chords::formulaIndex("m7"));
    tonvista.click("DButton");
    EXPECT_EQ(tonvista.label(), "Dm7");
    EXPECT_EQ(tonvista.tones(), "D F A C");
}

// Lead-sheet symbols in the field: a 13 without its 11th is no formula of the list, which stacks
// the 11th; written with it, it is the list's 13. Book capitals read; N.C. is no chord to show.
TEST(SymbolField, ReadsLeadSheetSymbolsAndChoosesAFormulaOnlyWhereTheListHasTheirTones)
{
    MainWindowDriver tonvista;
    enterSymbol(tonvista, "G13");
    EXPECT_EQ(tonvista.label(), "G13");
    EXPECT_EQ(tonvista.tones(), "G B D F A E");
    EXPECT_EQ(tonvista.selectedFormula(), -1);

    enterSymbol(tonvista, "G13(11)");
    EXPECT_EQ(tonvista.tones(), "G B D F A C E");
    EXPECT_EQ(tonvista.selectedFormula(), chords::formulaIndex("13"));
    EXPECT_EQ(tonvista.label(), "G13(11)"); // the symbol's name, which says the 11th

    // The list's own choice names it by the list's text.
    tonvista.clickFormula(chords::formulaIndex("13"));
    EXPECT_EQ(tonvista.label(), "G13");

    enterSymbol(tonvista, "CmiMa7");
    EXPECT_EQ(tonvista.selectedFormula(), chords::formulaIndex("m/maj7"));
    EXPECT_EQ(tonvista.label(), "Cm(maj7)");
    EXPECT_EQ(tonvista.tones(), "C Eb G B");

    enterSymbol(tonvista, "C7(b9, #11)");
    EXPECT_EQ(tonvista.label(), "C7b9#11");
    EXPECT_TRUE(errorShown(tonvista).isEmpty());

    enterSymbol(tonvista, "N.C.");
    EXPECT_EQ(errorShown(tonvista), "N.C.: geen akkoord: er klinkt niets (in een progressie een rust) bij N.C.");
    EXPECT_EQ(tonvista.label(), "C7b9#11");
}

TEST(SymbolField, ShowsWhyASymbolCannotBeReadAndKeepsTheChord)
{
    MainWindowDriver tonvista;
    tonvista.click("EButton");
    enterSymbol(tonvista, "Cmaj7#12");
    EXPECT_EQ(errorShown(tonvista), "Cmaj7#12: onbekende uitbreiding bij #12");
    EXPECT_EQ(tonvista.control<QLabel>("Symboolfout")->toolTip(), errorShown(tonvista));
    EXPECT_EQ(tonvista.label(), "E");
    EXPECT_EQ(tonvista.tones(), "E G# B");
    EXPECT_EQ(checkedRoot(tonvista), "EButton");

    // A change to the text puts the error away; a readable symbol shows its chord.
    QTest::keyClick(symbolEdit(tonvista), Qt::Key_Backspace);
    EXPECT_TRUE(errorShown(tonvista).isEmpty());
    enterSymbol(tonvista, "Cadd");
    EXPECT_EQ(errorShown(tonvista), "Cadd: add zonder trap aan het eind");
    enterSymbol(tonvista, "Dm/C");
    EXPECT_TRUE(errorShown(tonvista).isEmpty());
    EXPECT_EQ(tonvista.label(), "Dm/C");
    EXPECT_EQ(tonvista.tones(), "C D F A");

    // A chord chosen by the buttons since is not the one the error was about.
    enterSymbol(tonvista, "C07");
    EXPECT_FALSE(errorShown(tonvista).isEmpty());
    tonvista.click("GButton");
    EXPECT_TRUE(errorShown(tonvista).isEmpty());
    EXPECT_TRUE(tonvista.label().startsWith('G')) << tonvista.label().toStdString();
}

// Enter in the formula list builds the selected formula on the first tone of the current
// inversion. After B D F G that is B, giving B D# F# A, while the label and the field keep the
// text G7.
TEST(SymbolField, EnterElsewhereStillBuildsTheChosenFormula)
{
    MainWindowDriver tonvista;
    enterSymbol(tonvista, "G7");
    tonvista.click("rightbutton"); // B D F G
    tonvista.typeKey("formulebox", Qt::Key_Return);
    EXPECT_EQ(tonvista.label(), "G7");
    EXPECT_EQ(tonvista.tones(), "B D# F# A");
    EXPECT_EQ(symbolEdit(tonvista)->text(), "G7");
}

TEST(SymbolField, TheSpellingByHarmonyApplies)
{
    MainWindowDriver tonvista;
    pasteSymbol(tonvista, QStringLiteral("C\u00B07"));
    EXPECT_EQ(tonvista.tones(), "C Eb Gb Bbb");
    tonvista.click("leftbutton");
    EXPECT_EQ(tonvista.tones(), "Bbb C Eb Gb");
    enterSymbol(tonvista, "Gbm");
    EXPECT_EQ(tonvista.tones(), "Gb Bbb Db");
    options(tonvista).spelling().setOn(false);
    EXPECT_EQ(tonvista.tones(), "Gb A C#");
}

// Gives the name a screen reader would announce, or an empty string when Qt has no accessible
// interface for the widget.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

class SymbolFieldLanguage : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early, so the English texts do not reach the tests
    // that follow.
    void TearDown() override { removeInterfaceTranslation(); }
};

TEST_F(SymbolFieldLanguage, SaysWhatItIsInDutchAndInEnglish)
{
    {
        // This window lives in a block of its own and is gone before the translation is installed;
        // the English texts are checked on a window made afterwards.
        MainWindowDriver tonvista;
        EXPECT_EQ(accessibleName(symbolEdit(tonvista)), "Akkoordsymbool");
        EXPECT_TRUE(symbolEdit(tonvista)->toolTip().startsWith("Typ een akkoordsymbool"));
    }
    ASSERT_TRUE(installInterfaceTranslation(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    MainWindowDriver tonvista;
    EXPECT_EQ(accessibleName(symbolEdit(tonvista)), "Chord symbol");
    EXPECT_EQ(symbolEdit(tonvista)->placeholderText(), "Chord symbol");
    EXPECT_TRUE(symbolEdit(tonvista)->toolTip().startsWith("Type a chord symbol"));
    enterSymbol(tonvista, "C7b9b9");
    EXPECT_EQ(errorShown(tonvista), "C7b9b9: degree 9 is altered twice at b9");
    EXPECT_EQ(accessibleName(tonvista.control<QLabel>("Symboolfout")), "Error in the chord symbol");
}

} // namespace
} // namespace tonvista::app
