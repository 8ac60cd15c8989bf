// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Akkoordenreeks" window, driven through its widgets on the virtual-time device.
#include "app/progression/besideplace.h"
#include "app/startup/interfacelanguage.h"
#include "app/options/progressionoption.h"
#include "app/progression/handskeyboard.h"
#include "app/progression/progressionwindow.h"
#include "app/widgets/statusnote.h"
#include "midigen/stream/midistream.h"
#include "midigen/tmidigen.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/support/playbackfixture.h"
#include "tests/support/strictmidifilereader.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;

// The keys the main window lights for chord `index`: the chord as the window lights it.
std::vector<int> keysOf(const ProgressionWindow& window, std::size_t index)
{
    std::vector<int> keys;
    const chords::LitKeys& lit = window.progression().chords.at(index).chord.keys;
    for (int key = 0; key < chords::kKeyCount; ++key)
        if (lit[static_cast<std::size_t>(key)])
            keys.push_back(key);
    return keys;
}

// Fixture whose open() goes the user's way: it triggers the menu action, then fills the text and
// tempo widgets by object name. The window returned belongs to the main window's option, so the
// reference is good only while the driver lives.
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
    // The window is 480 by 260 on a screen of 1700 by 1000. Right of the first main window is 100
    // + 824 = 924, and 924 + 480 fits. In the second 1624 + 480 does not, so it goes left, to 800
    // - 480 = 320. In the third neither side fits, leaving 1700 - 480 = 1220. Vertically the main
    // window's top is followed, but held between 0 and 1000 - 260 = 740.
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
        // Checks the whole rectangle, not just its corner.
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
    EXPECT_EQ(tonvista.form().progressionOption().action()->text(), "Akkoorden&reeks...");
    EXPECT_EQ(tonvista.form().optionsMenu().actions().last()->text(), "Akkoorden&reeks...");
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
        if (shown == keysOf(window, next)) {
            changes.push_back(m_system.now() - start);
            EXPECT_EQ(window.shownChord(), static_cast<int>(next));
            // The window's own keyboard follows with both hands of the chord.
            EXPECT_EQ(window.findChild<HandsKeyboard*>("handsKeyboard")->hands(), window.hands()[next]);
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

// An output that goes away while a progression plays (a sound server that dies or freezes ends
// the stream in the same way) stops the window, and the notes line says why at once, as a click on
// a play button would; a piece that ends or is stopped says nothing.
TEST_F(ProgressionWindowTest, StopsAndSaysWhyWhenItsOutputGoesAway)
{
    struct Case {
        const char* name;
        bool unplug; // else Stop is clicked
    } const cases[] = {{"the output goes away", true}, {"stopped", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        MainWindowDriver tonvista;
        ProgressionWindow& window = open(tonvista, "C G Am F C G Am F C G Am F", 120);
        window.findChild<QPushButton*>("playButton")->click();
        midigen::TMidiGen& midiGen = tonvista.form().toneGenerator();
        ASSERT_TRUE(midiGen.IsPlaying());
        advance(0);
        advance(450); // on the third chord
        ASSERT_EQ(window.shownChord(), 2);
        if (c.unplug)
            m_system.unplug(midigen::kEmbeddedSynthesizer);
        else
            window.findChild<QPushButton*>("stopButton")->click();
        dispatch();
        EXPECT_FALSE(midiGen.IsPlaying());
        const QString message = window.findChild<QLabel*>("messageLabel")->text();
        if (c.unplug) {
            EXPECT_TRUE(tonvista.form().note().text().startsWith("Geen geluid")) << tonvista.form().note().text().toStdString();
            EXPECT_TRUE(message.startsWith("De akkoordenreeks is gestopt")) << message.toStdString();
        } else {
            EXPECT_TRUE(tonvista.form().note().text().isEmpty());
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
        m_system.plugIn(midigen::kEmbeddedSynthesizer);
    }

    // An output that is gone before Play is clicked: the same line says why.
    startCase();
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "C G", 120);
    m_system.unplug(midigen::kEmbeddedSynthesizer);
    window.findChild<QPushButton*>("playButton")->click();
    EXPECT_FALSE(tonvista.form().toneGenerator().IsPlaying());
    EXPECT_TRUE(tonvista.form().note().text().startsWith("Geen geluid")) << tonvista.form().note().text().toStdString();
    EXPECT_TRUE(window.findChild<QLabel*>("messageLabel")->text().startsWith("De akkoordenreeks kon niet spelen"));
    m_system.plugIn(midigen::kEmbeddedSynthesizer);
}

// The main window goes while a progression plays and its output has just gone: the tone generator
// waits for its stream to close, and what it hears then reaches no window that is going too.
TEST_F(ProgressionWindowTest, TheMainWindowGoesQuietlyWhileAProgressionPlays)
{
    auto tonvista = std::make_unique<MainWindowDriver>();
    ProgressionWindow& window = open(*tonvista, "C G Am F", 120);
    window.findChild<QPushButton*>("playButton")->click();
    ASSERT_TRUE(tonvista->form().toneGenerator().IsPlaying());
    advance(0);
    advance(250);
    m_system.unplug(midigen::kEmbeddedSynthesizer); // its Done is posted, not yet handled
    tonvista.reset();
    EXPECT_EQ(m_system.openStreamCount(), 0);
    m_system.plugIn(midigen::kEmbeddedSynthesizer);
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
    EXPECT_EQ(tonvista.litKeys(), keysOf(window, 2));
    QTest::keyClick(stop, Qt::Key_Left);
    EXPECT_EQ(tonvista.label(), "G7");

    window.close();
    EXPECT_EQ(tonvista.label(), "C");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7}));
}

TEST_F(ProgressionWindowTest, SpellsTheTonesAsTheSpellingOptionSays)
{
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "Ab7", 90);
    ASSERT_TRUE(window.readProgression());
    window.showChord(0);
    const QStringList byHarmony = tonvista.tones().split(' ');
    EXPECT_TRUE(byHarmony.contains("Eb") && !byHarmony.contains("D#")) << tonvista.tones().toStdString();
    // The classic tables, chosen while the chord is shown, show at once.
    tonvista.useClassicTables();
    const QStringList table = tonvista.tones().split(' ');
    EXPECT_TRUE(table.contains("D#") && !table.contains("Eb")) << tonvista.tones().toStdString();
    EXPECT_EQ(tonvista.label(), "Ab7");
}

// 1,024 chords, more events than one stream buffer holds: the window follows every chord as it
// plays, buffer after buffer, and exports every chord to MIDI.
TEST_F(ProgressionWindowTest, PlaysAndExportsALongProgressionWhole)
{
    QString text;
    for (int bar = 0; bar < 1024; ++bar)
        text += QLatin1String(bar % 4 == 0 ? "C " : bar % 4 == 1 ? "Am7 " : bar % 4 == 2 ? "Dm7 " : "G7 ");
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, text.toLatin1().constData(), 400);
    window.findChild<QPushButton*>("playButton")->click();
    const midigen::TMidiGen& midiGen = tonvista.form().toneGenerator();
    ASSERT_TRUE(midiGen.IsPlaying());
    ASSERT_GT(midiGen.eventCount(), midigen::kMaxStreamEvents);
    std::vector<int> shown;
    advance(0);
    while (midiGen.IsPlaying() && m_system.now() < 100'000) {
        advance(1);
        if (window.shownChord() >= 0 && (shown.empty() || shown.back() != window.shownChord()))
            shown.push_back(window.shownChord());
    }
    std::vector<int> everyChord(1024);
    std::iota(everyChord.begin(), everyChord.end(), 0);
    EXPECT_EQ(shown, everyChord) << "each chord shown in turn, to the last";
    EXPECT_EQ(window.findChild<QLabel*>("chordLabel")->text(), "Akkoord 1024 van 1024: G7");

    QTemporaryDir directory;
    ASSERT_TRUE(window.exportMidi(directory.filePath("long.mid")));
    QFile file(directory.filePath("long.mid"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const midigen::testing::MidiFileReading reading = midigen::testing::readStrictMidiFile(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    ASSERT_TRUE(reading.file) << reading.error;
    std::set<std::uint64_t> chordStarts;
    for (const midigen::testing::MidiFileEvent& event : reading.file->tracks.at(0))
        if ((event.status & 0xF0) == 0x90 && event.data[1] > 0)
            chordStarts.insert(event.tick);
    EXPECT_EQ(chordStarts.size(), 1024U);
}

TEST_F(ProgressionWindowTest, SavesOpensAndExportsTheProgression)
{
    MainWindowDriver tonvista;
    ProgressionWindow& window = open(tonvista, "C | Am | F G", 90);
    QTemporaryDir directory;
    const QString text = directory.filePath("song.txt");
    ASSERT_TRUE(window.saveText(text));
    // Overwrites the text, so that finding the old one afterwards proves it came from the file.
    window.findChild<QPlainTextEdit*>("progressionEdit")->setPlainText("D");
    ASSERT_TRUE(window.openText(text));
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("progressionEdit")->toPlainText(), "C | Am | F G");
    // Counts chords, not bars: the three bars hold four.
    EXPECT_EQ(window.progression().chords.size(), 4u);

    ASSERT_TRUE(window.exportMidi(directory.filePath("song.mid")));
    QFile midi(directory.filePath("song.mid"));
    ASSERT_TRUE(midi.open(QIODevice::ReadOnly));
    // A standard MIDI file starts with these four letters, the tag of its header chunk.
    EXPECT_TRUE(midi.readAll().startsWith("MThd"));
    ASSERT_TRUE(window.exportSheet(directory.filePath("song.pdf")));
    QFile pdf(directory.filePath("song.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

    // X is no root. The message has to begin with the chord that could not be read, so the user
    // can find it in the text.
    window.findChild<QPlainTextEdit*>("progressionEdit")->setPlainText("C | Xm");
    EXPECT_FALSE(window.readProgression());
    EXPECT_EQ(window.findChild<QLabel*>("messageLabel")->text().left(4), "Xm: ");
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window plays the piece the tool plays: for the same text and options its MIDI and WAV
// files are the tool's, byte for byte.
TEST_F(ProgressionWindowTest, ExportsWhatTheToolWritesForTheSameTextAndOptions)
{
    MainWindowDriver tonvista;
    const char* const text = "Dm9 G13 | Cmaj9 A7b9 | Dm7 G7#9 | C6/9";
    ProgressionWindow& window = open(tonvista, text, 120);
    window.findChild<QSpinBox*>("meterBox")->setValue(3);
    window.findChild<QComboBox*>("styleBox")->setCurrentIndex(1);
    window.findChild<QComboBox*>("voicingBox")->setCurrentIndex(3);
    window.findChild<QSpinBox*>("leftVelocityBox")->setValue(70);
    window.findChild<QSpinBox*>("rightVelocityBox")->setValue(110);
    QTemporaryDir directory;
    ASSERT_TRUE(window.exportMidi(directory.filePath("window.mid")));
    ASSERT_TRUE(window.exportWav(directory.filePath("window.wav")));

    QProcess tool;
    tool.start(QStringLiteral(TONVISTA_CLI_PATH),
               {"progression", "--tempo", "120", "--meter", "3/4", "--style", "arpeggio", "--voicing", "rootless",
                "--left-velocity", "70", "--right-velocity", "110", "--mid", directory.filePath("tool.mid"), "--wav",
                directory.filePath("tool.wav"), text});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QByteArray midi = contentsOf(directory.filePath("window.mid"));
    EXPECT_TRUE(midi.startsWith("MThd"));
    EXPECT_EQ(midi, contentsOf(directory.filePath("tool.mid")));
    const QByteArray wav = contentsOf(directory.filePath("window.wav"));
    EXPECT_TRUE(wav.startsWith("RIFF"));
    EXPECT_EQ(wav, contentsOf(directory.filePath("tool.wav")));
    // Both hands of the chord shown are on the window's own keyboard.
    window.showChord(1);
    EXPECT_EQ(window.findChild<HandsKeyboard*>("handsKeyboard")->hands(), window.hands()[1]);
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
        {"C | | G", 90, "een lege maat: % houdt het akkoord ervoor aan, N.C. is een rust (bij teken 3)",
         "an empty bar: % holds the chord before, N.C. is a rest (at character 3)"},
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
        EXPECT_EQ(tonvista.form().progressionOption().action()->text(), "Chord &progression...");
        EXPECT_EQ(window.findChild<QPushButton*>("playButton")->text(), "Play");
        EXPECT_EQ(window.findChild<QComboBox*>("styleBox")->itemText(2), "Root position");
        EXPECT_EQ(window.findChild<QComboBox*>("voicingBox")->itemText(3), "Rootless");
    }
    removeInterfaceTranslation();
}

} // namespace
} // namespace tonvista::app
