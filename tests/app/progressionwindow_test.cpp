// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Akkoordenreeks" window, driven through its widgets on the virtual-time device.
#include "app/progression/besideplace.h"
#include "app/startup/interfacelanguage.h"
#include "app/options/progressionoption.h"
#include "app/progression/progressionwindow.h"
#include "midigen/tmidigen.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/support/playbackfixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;

std::vector<int> keysOf(const chords::Voicing& voicing)
{
    std::vector<int> keys;
    for (int note : voicing)
        keys.push_back(note - chords::kLowestVoicedNote);
    return keys;
}

class ProgressionWindowTest : public midigen::testing::PlaybackTest {
protected:
    ProgressionWindow& open(MainWindowDriver& tonvista, const char* text, int tempo)
    {
        QAction* action = tonvista.form().progressionOption().action();
        action->trigger();
        ProgressionWindow* window = tonvista.form().progressionOption().window();
        EXPECT_NE(window, nullptr);
        window->findChild<QPlainTextEdit*>("progressionEdit")->setPlainText(QString::fromLatin1(text));
        window->findChild<QSpinBox*>("tempoBox")->setValue(tempo);
        return *window;
    }
};

// The progression window opens beside the main window and stays on the screen: right of it where
// there is room, else left of it, else at the screen's right edge.
TEST(ProgressionWindowPlace, BesideTheMainWindowAndOnTheScreen)
{
    const QRect screen(0, 0, 1700, 1000);
    const QSize size(480, 260);
    struct Case {
        const char* what;
        QRect main;
        QPoint expected;
    } const cases[] = {
        {"room on the right", QRect(100, 50, 824, 700), QPoint(924, 50)},
        {"room on the left only", QRect(800, 50, 824, 700), QPoint(320, 50)},
        {"room on neither side", QRect(300, 50, 1200, 700), QPoint(1220, 50)},
        {"main window low on the screen", QRect(100, 900, 824, 700), QPoint(924, 740)},
        {"main window above the screen's top", QRect(100, -40, 824, 700), QPoint(924, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = besidePlace(c.main, size, screen);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(screen.contains(QRect(place, size)));
    }
}

TEST_F(ProgressionWindowTest, OpensBesideTheMainWindowWhoseControlsKeepWorking)
{
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "C G", 90);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), "Akkoordenreeks");
    EXPECT_EQ(tonvista.form().progressionOption().action()->text(), "Akkoordenreeks...");
    EXPECT_EQ(tonvista.form().optionsMenu().actions().last()->text(), "Akkoordenreeks...");
    tonvista.click("DButton");
    EXPECT_EQ(tonvista.label(), "D");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{2, 6, 9}));
}

// At 120 BPM a bar of 4/4 is 200 ticks: the picture must show each chord from the tick its first
// note sounds, and not a tick before.
TEST_F(ProgressionWindowTest, FollowsTheProgressionInTheToneGeneratorsTime)
{
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "C | G/B | Am F", 120);
    window.findChild<QPushButton*>("playButton")->click();
    ASSERT_TRUE(tonvista.form().toneGenerator().IsPlaying());
    const std::vector<chords::Voicing>& voicings = window.voicings();
    ASSERT_EQ(voicings.size(), 4u);

    std::vector<std::uint64_t> changes; // the virtual tick at which each chord first showed
    std::vector<int> shownBefore = tonvista.litKeys();
    const std::uint64_t start = m_system.now();
    for (int tick = 0; tick < 700 && changes.size() < voicings.size(); ++tick) {
        advance(1);
        const std::vector<int> shown = tonvista.litKeys();
        const std::size_t next = changes.size();
        if (shown == keysOf(voicings[next])) {
            changes.push_back(m_system.now() - start);
            EXPECT_EQ(window.shownChord(), static_cast<int>(next));
        } else {
            EXPECT_EQ(shown, shownBefore) << "at tick " << m_system.now() - start;
        }
        shownBefore = shown;
    }
    ASSERT_EQ(changes.size(), 4u);
    // Each chord's first note as the device played it: the lowest note of its voicing, from the
    // chord's start on (C, B, A, F: no chord repeats the first note of the one before).
    const std::vector<std::uint64_t> bars{0, 200, 400, 500};
    const std::vector<midigen::testing::HeardNote> heard = notes();
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        SCOPED_TRACE(i);
        std::uint64_t sounded = 0;
        bool found = false;
        for (const auto& note : heard) {
            if (note.on && note.key == voicings[i].front() && note.tick - start >= changes[0] - 1 + bars[i]) {
                sounded = note.tick - start;
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found);
        // Shown within the one tick in which the note's event is played, never before it.
        EXPECT_GE(changes[i], sounded);
        EXPECT_LE(changes[i], sounded + 1);
    }
}

TEST_F(ProgressionWindowTest, ArrowKeysStepWhenStoppedAndClosingGivesTheChordBack)
{
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "Dm7 G7 | Cmaj7", 90);
    QPushButton* stop = window.findChild<QPushButton*>("stopButton");
    stop->setFocus();
    QTest::keyClick(stop, Qt::Key_Right);
    EXPECT_EQ(window.shownChord(), 0);
    EXPECT_EQ(tonvista.label(), "Dm7");
    EXPECT_EQ(tonvista.tones(), "D F A C");
    QTest::keyClick(stop, Qt::Key_Right);
    QTest::keyClick(stop, Qt::Key_Right);
    QTest::keyClick(stop, Qt::Key_Right);
    EXPECT_EQ(window.shownChord(), 2);
    EXPECT_EQ(tonvista.label(), "Cmaj7");
    EXPECT_EQ(tonvista.litKeys(), keysOf(window.voicings()[2]));
    QTest::keyClick(stop, Qt::Key_Left);
    EXPECT_EQ(tonvista.label(), "G7");

    window.close();
    EXPECT_EQ(tonvista.label(), "C");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7}));
}

TEST_F(ProgressionWindowTest, SavesOpensAndExportsTheProgression)
{
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "C | Am | F G", 90);
    QTemporaryDir directory;
    const QString text = directory.filePath("song.txt");
    ASSERT_TRUE(window.saveText(text));
    window.findChild<QPlainTextEdit*>("progressionEdit")->setPlainText("D");
    ASSERT_TRUE(window.openText(text));
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("progressionEdit")->toPlainText(), "C | Am | F G");
    EXPECT_EQ(window.progression().chords.size(), 4u);

    ASSERT_TRUE(window.exportMidi(directory.filePath("song.mid")));
    QFile midi(directory.filePath("song.mid"));
    ASSERT_TRUE(midi.open(QIODevice::ReadOnly));
    EXPECT_TRUE(midi.readAll().startsWith("MThd"));
    ASSERT_TRUE(window.exportSheet(directory.filePath("song.pdf")));
    QFile pdf(directory.filePath("song.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

    window.findChild<QPlainTextEdit*>("progressionEdit")->setPlainText("C | Xm");
    EXPECT_FALSE(window.readProgression());
    EXPECT_EQ(window.findChild<QLabel*>("messageLabel")->text().left(4), "Xm: ");
}

// Why a progression cannot play, in the window's language, for each kind of fault.
TEST_F(ProgressionWindowTest, SaysWhatIsWrongInItsOwnLanguage)
{
    struct Case {
        const char* text;
        int tempo;
        const char* dutch;
        const char* english;
    } const cases[] = {
        {"C | Hx7", 90, "Hx7: geen grondtoon A tot G bij Hx7 (bij teken 5)", "Hx7: no root A to G at Hx7 (at character 5)"},
        {"% C", 90, "%: geen akkoord ervoor om aan te houden (bij teken 1)", "%: no chord before it to hold (at character 1)"},
        {" | ", 90, "geen akkoordsymbool in de reeks (bij teken 1)", "no chord symbol in the progression (at character 1)"},
    };
    for (const bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(installInterfaceTranslation(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            MainWindowDriver tonvista;
            ProgressionWindow& window = open(tonvista, c.text, c.tempo);
            EXPECT_FALSE(window.readProgression());
            EXPECT_EQ(window.findChild<QLabel*>("messageLabel")->text(), english ? c.english : c.dutch);
        }
    }
    removeInterfaceTranslation();
}

TEST_F(ProgressionWindowTest, SpeaksEnglishOnAnEnglishSystem)
{
    ASSERT_TRUE(installInterfaceTranslation(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    {
        MainWindowDriver tonvista;
        ProgressionWindow& window = open(tonvista, "C", 90);
        EXPECT_EQ(window.windowTitle(), "Chord progression");
        EXPECT_EQ(tonvista.form().progressionOption().action()->text(), "Chord progression...");
        EXPECT_EQ(window.findChild<QPushButton*>("playButton")->text(), "Play");
        EXPECT_EQ(window.findChild<QComboBox*>("styleBox")->itemText(2), "Root position");
    }
    removeInterfaceTranslation();
}

} // namespace
} // namespace tonvista::app
