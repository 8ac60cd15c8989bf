// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/formulabox.h"
#include "app/widgets/keyboardview.h"
#include "chords/theory/color.h"
#include "chords/theory/formulatable.h"
#include "dialogs/keycolorsdialog.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/app/filesandenvironment.h"
#include "tests/app/scopedenglishinterface.h"
#include "tests/app/withoutfileaccessrights.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tonvista::app {
namespace {

using chords::kDefaultBlackKeyColor;
using chords::kDefaultWhiteKeyColor;
using testing::ErrorBoxWatcher;
using testing::MainWindowDriver;
using testing::whenModal;

// The checks report a failure at these lines, not at the caller's, so callers that loop over cases
// add a SCOPED_TRACE.
void expectColors(MainWindowDriver& tonvista, chords::Color white, chords::Color black)
{
    EXPECT_EQ(tonvista.form().workbench().state().whiteKeyColor, white);
    EXPECT_EQ(tonvista.form().workbench().state().blackKeyColor, black);
}

TEST(StartUp, WithoutAColourFileUsesTheDefaultsAndWritesThemAtClose)
{
    MainWindowDriver tonvista;
    expectColors(tonvista, kDefaultWhiteKeyColor, kDefaultBlackKeyColor);
    EXPECT_TRUE(tonvista.colorFile().isNull()); // not created at start
    // The close is what writes the file, even though no colour was changed.
    tonvista.form().close();
    EXPECT_EQ(tonvista.colorFile(), testing::kDefaultColorFile);
    EXPECT_EQ(tonvista.colorFile().size(), 20);
}

TEST(StartUp, ReadsTheColourFileAndRewritesItInTheTwoLineForm)
{
    struct Case {
        const char* what;
        QByteArray file;
        chords::Color white;
        chords::Color black;
    };
    // Each number comes from a line of its own: in "255 65280" the rest of the line is dropped,
    // and the second colour is 0 for want of another line. Empty lines before and between the
    // numbers are passed over, and whatever follows the second is ignored. $FF and 0x00FF00 are
    // 255 and 65280, and the negative case reaches the lowest 32-bit value.
    const Case cases[] = {
        {"the two lines", "255\r\n65280\r\n", 255, 65280},
        {"LF line ends", "255\n65280\n", 255, 65280},
        {"extra lines and blanks", "\r\n  255 \r\n\r\n\t65280\r\n7\r\nrest\r\n", 255, 65280},
        {"two numbers on one line", "255 65280\r\n", 255, 0},
        {"hexadecimal forms", "$FF\r\n0x00FF00\r\n", 255, 65280},
        {"a negative number", "-1\r\n-2147483648\r\n", -1, INT32_MIN},
        {"one number", "42", 42, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray rewritten;
        {
            MainWindowDriver tonvista(c.file);
            expectColors(tonvista, c.white, c.black);
            tonvista.form().close();
            rewritten = tonvista.colorFile();
        }
        // Whatever the form read, the file ends up as two decimal lines with CR LF: "$FF" comes
        // back as 255, and "42" alone becomes "42\r\n0\r\n".
        EXPECT_EQ(rewritten, QByteArray::number(c.white) + "\r\n" + QByteArray::number(c.black) + "\r\n");
    }
}

TEST(StartUp, LettersOnTheFirstLineAreReportedAndTheWindowStillOpens)
{
    // Made before the window, because the box appears while the window is starting.
    ErrorBoxWatcher errors;
    MainWindowDriver tonvista("abc\r\n65280\r\n");
    // An ASSERT, since the lines below take the first message.
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].contains("de eerste kleur \"abc\" is geen geheel getal"))
        << errors.messages[0].toStdString();
    EXPECT_TRUE(errors.messages[0].contains(tonvista.colorFilePath()));
    EXPECT_TRUE(tonvista.form().isVisible());
    EXPECT_EQ(tonvista.tones(), "C E G");
    // A bad first colour gives up the second as well: the valid 65280 is not used, and both are 0.
    expectColors(tonvista, 0, 0);
    tonvista.form().close();
    // This file could be read, though not understood, so the close replaces it without a question;
    // a file that could not be opened for reading is treated otherwise, as the Closing test below
    // shows.
    EXPECT_EQ(tonvista.colorFile(), "0\r\n0\r\n");
    EXPECT_EQ(errors.messages.size(), 1);
}

// A file of blanks alone holds no colours: the box says so and how to get the default colours
// back; the colours it gives (0) are used, and written back at the close as any file read.
TEST(StartUp, AFileThatHoldsNoColoursIsReported)
{
    for (const char* file : {"", " \r\n\t\r\n"}) {
        // Percent encoding makes the line ends and tabs visible in the trace.
        SCOPED_TRACE(QByteArray(file).toPercentEncoding().toStdString());
        ErrorBoxWatcher errors;
        MainWindowDriver tonvista(file);
        ASSERT_EQ(errors.messages.size(), 1);
        EXPECT_TRUE(errors.messages[0].contains(tonvista.colorFilePath()));
        EXPECT_TRUE(errors.messages[0].contains("het bevat geen kleuren")) << errors.messages[0].toStdString();
        EXPECT_TRUE(errors.messages[0].contains("Standaardkleuren")) << errors.messages[0].toStdString();
        expectColors(tonvista, 0, 0);
        tonvista.form().close();
        EXPECT_EQ(tonvista.colorFile(), "0\r\n0\r\n");
    }
}

// A colour file that cannot be read (a write-only file here) is reported at the start and kept at
// the close: its colours were never shown. Colours the user chose replace it only when the user
// agrees, asked before the file is touched.
TEST(Closing, AFileThatCouldNotBeReadIsKeptUnlessOtherColoursAreChosen)
{
    struct Case {
        const char* what;
        chords::Color white; // the colours at the close; 0 0 are those shown for the unread file
        chords::Color black;
        QMessageBox::StandardButton answer; // NoButton: no question is expected
        QByteArray file;                    // afterwards
    };
    const QByteArray old("255\r\n65280\r\n");
    const Case cases[] = {
        {"colours unchanged", 0, 0, QMessageBox::NoButton, old},
        {"colours chosen, kept", 1, 2, QMessageBox::Save, "1\r\n2\r\n"},
        {"colours chosen, discarded", 1, 2, QMessageBox::Discard, old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tonvista.config"));
        testing::writeFile(path, old);
        // Writing stays allowed, so a file that is unchanged afterwards was left alone on purpose
        // and not because a write failed.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
        {
            // Permission bits do not hold back root. This lives through the start and the close,
            // as both must meet the file without the right to read it.
            const testing::WithoutFileAccessRights withoutRights;
            ErrorBoxWatcher errors;
            MainWindowDriver tonvista(QByteArray(), folder.path());
            ASSERT_EQ(errors.messages.size(), 1) << "the start reports the file";
            EXPECT_TRUE(errors.messages[0].contains(path)) << errors.messages[0].toStdString();
            expectColors(tonvista, 0, 0);
            // The first case sets 0 0, the colours already in use; that must not count as a
            // choice, so no question follows.
            tonvista.form().workbench().setKeyColors(c.white, c.black);
            bool asked = false;
            if (c.answer != QMessageBox::NoButton) {
                // The answer is arranged before the close, because the question is modal and
                // close() does not go on until it is answered.
                whenModal([&](QDialog* dialog) {
                    auto* box = qobject_cast<QMessageBox*>(dialog);
                    // Inside the lambda this returns from the lambda alone; asked then stays
                    // false, and the check after the close fails too.
                    ASSERT_NE(box, nullptr);
                    asked = true;
                    EXPECT_TRUE(box->text().contains(path)) << box->text().toStdString();
                    box->button(c.answer)->click();
                });
            }
            tonvista.form().close();
            EXPECT_EQ(asked, c.answer != QMessageBox::NoButton);
            EXPECT_EQ(errors.messages.size(), 1) << errors.messages.join('|').toStdString();
        }
        // The file needs its read permission back before the test can look at it.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(testing::readFile(path), c.file);
    }
}

TEST(StartUp, ABadSecondNumberKeepsTheFirst)
{
    ErrorBoxWatcher errors;
    // 99999999999 is beyond the 32-bit range, whose highest value is 2147483647. The first colour
    // has been read by then and stays, while the second becomes 0.
    MainWindowDriver tonvista("255\r\n99999999999\r\n");
    EXPECT_EQ(errors.messages.size(), 1);
    expectColors(tonvista, 255, 0);
}

TEST(Closing, StopTheCloseBoxAndAltF4AllWriteTheColourFile)
{
    // Alt+F4 is the window manager's close request, which arrives as the
    // close box's does: through the platform window.
    for (const char* way : {"Stop", "close box"}) {
        SCOPED_TRACE(way);
        MainWindowDriver tonvista;
        // Colours other than the defaults, so that the file's text shows that these were written.
        tonvista.form().workbench().setKeyColors(1, 2);
        if (way[0] == 'S')
            tonvista.click("Closebutton");
        else
            tonvista.form().windowHandle()->close();
        EXPECT_FALSE(tonvista.form().isVisible());
        EXPECT_EQ(tonvista.colorFile(), "1\r\n2\r\n");
    }
}

TEST(ErrorBox, AnErrorThatEscapesAHandlerIsShownAndTheLoopGoesOn)
{
    class Throwing : public QObject {
    public:
        bool event(QEvent* event) override
        {
            // Only the posted event throws; anything else the object receives is handled as usual.
            if (event->type() == QEvent::User)
                throw std::runtime_error("the handler failed");
            return QObject::event(event);
        }
    };
    ErrorBoxWatcher errors;
    Throwing receiver;
    // The event queue takes ownership of the posted events, hence new without a delete.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // Both events are delivered here. An exception that got out of the delivery would end the test
    // at this call; the second message shows that the loop went on after the first.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.messages, QStringList({"the handler failed", "the handler failed"}));
}

TEST(ErrorBox, AnythingElseThrownIsAnUnknownErrorInTheInterfacesLanguage)
{
    class Throwing : public QObject {
    public:
        bool event(QEvent* event) override
        {
            // An int has no what(), so there is no text to show and a general one must take its
            // place.
            if (event->type() == QEvent::User)
                throw 42;
            return QObject::event(event);
        }
    };
    ErrorBoxWatcher errors;
    Throwing receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // The first event is handled before the language changes, because the message is worded when
    // the exception is caught, not when the event is posted.
    QCoreApplication::processEvents();
    {
        const testing::ScopedEnglishInterface english;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(errors.messages, QStringList({"Er is een onbekende fout opgetreden.", "An unknown error occurred."}));
}

TEST(Dialogs, TheInfoBoxLeavesTheChordAsItWas)
{
    MainWindowDriver tonvista;
    tonvista.click("DButton");
    tonvista.clickFormula(chords::formulaIndex("m7"));
    // Without this flag the test would pass even if no box had opened, since the chord would be
    // unchanged then too.
    bool shown = false;
    whenModal([&](QDialog* dialog) {
        shown = true;
        EXPECT_EQ(dialog->objectName(), "Infoform");
        EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "Tonvista 2.0");
        // The focus is checked by itself: keyClick() sends the key straight to the button, whether
        // it has the focus or not.
        EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QPushButton*>("Button1"));
        QTest::keyClick(dialog->findChild<QPushButton*>("Button1"), Qt::Key_Return);
    });
    tonvista.click("Button1");
    EXPECT_TRUE(shown);
    EXPECT_EQ(tonvista.label(), "Dm7");
    EXPECT_EQ(tonvista.tones(), "D F A C");
    EXPECT_EQ(tonvista.selectedFormula(), chords::formulaIndex("m7"));
    // Keys count in semitones from the C at 0: D 2, F 5, A 9, and the next C 12.
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{2, 5, 9, 12}));
}

TEST(Dialogs, TheColourDialogAppliesToTheMainPicture)
{
    MainWindowDriver tonvista;
    tonvista.click("BButton"); // lights white and black keys
    // Stands in for the colour chooser. The current colour tells which box was clicked: the
    // default white gives 0x0000FF, anything else 0x00FF00.
    tonvista.windows().colorform->setColorPicker(
        [](chords::Color current, QWidget* /*parent*/) { return current == kDefaultWhiteKeyColor ? 0x0000FF : 0x00FF00; });
    whenModal([](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "colorform");
        // One box gets the left mouse button and the other the right, so both buttons must open
        // the chooser.
        QTest::mouseClick(dialog->findChild<QWidget*>("whitebox"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QWidget*>("blackbox"), Qt::RightButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okbutton"), Qt::LeftButton);
    });
    tonvista.form().findChild<QAction*>("Akkoordkleuren1")->trigger();
    expectColors(tonvista, 0x0000FF, 0x00FF00);
    const QImage picture = tonvista.control<KeyboardView>("Image1")->picture();
    // Red is the lowest byte of a colour number, so 0x0000FF shows as red and 0x00FF00 as green.
    // The points lie on a lit white key and a lit black one, 11 and 15.
    EXPECT_EQ(QColor(picture.pixel(195, 150)), QColor(Qt::red));  // B
    EXPECT_EQ(QColor(picture.pixel(270, 50)), QColor(Qt::green)); // D#
    EXPECT_EQ(tonvista.label(), "B");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{11, 15, 18}));
    tonvista.form().close();
    // The same colours in decimal: 0x0000FF is 255 and 0x00FF00 is 65280.
    EXPECT_EQ(tonvista.colorFile(), "255\r\n65280\r\n");
}

} // namespace
} // namespace tonvista::app
