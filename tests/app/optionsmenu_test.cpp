// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/findermode.h"
#include "app/sound/midikeyboard.h"
#include "app/settings/optionsfile.h"
#include "app/options/windowoptions.h"
#include "chords/theory/formulatable.h"
#include "tests/app/filesandenvironment.h"
#include "tests/app/optionsdriver.h"
#include "tests/support/playbackfixture.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using midigen::MidiInputEvent;
using testing::clickEntry;
using testing::entry;
using testing::MainWindowDriver;
using testing::openOptionsMenu;
using testing::openSubmenu;
using testing::options;
using testing::optionsPath;

// Tests the additions to the options menu on a started window: spelling by harmony, live MIDI
// input, the choice of MIDI output and the file that keeps the choices. Note events are handed
// straight to the keyboard object and the outputs are virtual ports, so most checks need no
// instrument. Choices reach a settings file once useSettingsFile has named one, which is why tests
// of kept choices call it before they change anything. Results are read from the tone field, the
// label, the lit keys, the status note and the saved file.
MidiInputEvent on(int note) { return {MidiInputEvent::Kind::NoteOn, 0, std::uint8_t(note), 100}; }
MidiInputEvent off(int note) { return {MidiInputEvent::Kind::NoteOff, 0, std::uint8_t(note), 0}; }
// MIDI controller 64 is the sustain pedal; 127 is down and 0 is up.
MidiInputEvent pedal(bool down)
{
    return {MidiInputEvent::Kind::Controller, 0, 64, std::uint8_t(down ? 127 : 0)};
}

// Delivers the events as one batch, in order, without opening a port.
void play(MainWindowDriver& tonvista, std::initializer_list<MidiInputEvent> events)
{
    options(tonvista).input().keyboard().deliver(std::vector<MidiInputEvent>(events));
}

TEST(SpellingByHarmony, IsOnByDefaultAndTheClassicTablesAreOneClickAway)
{
    MainWindowDriver tonvista;
    tonvista.click("molbutton");
    tonvista.click("Cisbutton");
    EXPECT_EQ(tonvista.field(), "Db F Ab        ");
    QMenu* menu = openOptionsMenu(tonvista);
    QAction* spelling = tonvista.control<QAction>("Harmonieleer1");
    EXPECT_TRUE(spelling->isChecked());
    clickEntry(menu, spelling);
    EXPECT_FALSE(spelling->isChecked());
    EXPECT_EQ(tonvista.field(), "Db F G#        ");
    clickEntry(openOptionsMenu(tonvista), spelling);
    EXPECT_TRUE(spelling->isChecked());
    EXPECT_EQ(tonvista.field(), "Db F Ab        ");
    EXPECT_EQ(tonvista.label(), "Db");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{1, 5, 8}));
    // The inversions rotate the names exactly as they rotate the classic ones.
    tonvista.click("rightbutton");
    EXPECT_EQ(tonvista.field(), "F Ab Db ");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{5, 8, 13}));
    EXPECT_EQ(tonvista.form().workbench().state().tones[1], "G#"); // what is lit and played
    tonvista.clickFormula(chords::formulaIndex("9"));
    EXPECT_EQ(tonvista.tones(), "Db F Ab Cb Eb");
    options(tonvista).spelling().setOn(false);
    EXPECT_EQ(tonvista.tones(), "Db F G# B D#");
    // The chords the issue of the default was met with.
    options(tonvista).spelling().setOn(true);
    tonvista.click("Gisbutton");
    tonvista.clickFormula(chords::formulaIndex("7"));
    EXPECT_EQ(tonvista.tones(), "Ab C Eb Gb");
    tonvista.click("DButton");
    tonvista.clickFormula(chords::formulaIndex("9"));
    EXPECT_EQ(tonvista.tones(), "D F# A C E");
}

TEST(SpellingByHarmony, SpellsTheFindersAnswers)
{
    MainWindowDriver tonvista;
    tonvista.click("molbutton");
    tonvista.click("Cisbutton");
    tonvista.click("leftbutton"); // G# Db F: the classic names; Ab Db F by harmony
    EXPECT_EQ(tonvista.field(), "Ab Db F ");
    options(tonvista).finder().setActive(true);
    EXPECT_EQ(tonvista.label(), "Db/Ab");
    EXPECT_EQ(tonvista.field(), "Ab Db F ");
    // With the classic tables the bass is the answer's own G#.
    options(tonvista).spelling().setOn(false);
    EXPECT_EQ(tonvista.label(), "Db/G#");
    EXPECT_EQ(tonvista.field(), "G# Db F ");
}

TEST(SpellingByHarmony, TheFinderSaysWhatAVoicingLeavesOut)
{
    MainWindowDriver tonvista;
    startFinder(tonvista);
    for (const int key : {0, 4, 7}) // the start's C E G out
        clickKey(tonvista, key);
    for (const int key : {7, 11, 17, 21}) // G B F A, and E above: G13 without its 5th (a 13 holds no 11th)
        clickKey(tonvista, key);
    clickKey(tonvista, 16);
    EXPECT_EQ(tonvista.label(), "G13 (zonder 5)");
    EXPECT_EQ(tonvista.field(), "G B F A E ");
    // No formula claims the keys it leaves out.
    EXPECT_EQ(tonvista.selectedFormula(), -1);
}

TEST(MidiKeyboardInput, LightsAndNamesTheHeldNotesLive)
{
    MainWindowDriver tonvista;
    EXPECT_FALSE(options(tonvista).input().keyboard().isOpen()); // no port unless asked for
    // Key 0 of the picture is note 48, so 52 and 55 light keys 4 and 7, and 60 lights key 12.
    play(tonvista, {on(52), on(55)});
    EXPECT_TRUE(options(tonvista).finder().isActive()); // playing names what is played
    play(tonvista, {on(60)});
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{4, 7, 12}));
    EXPECT_EQ(tonvista.label(), "C/E");
    // The pedal holds the E after its key is up, until the pedal comes up.
    play(tonvista, {pedal(true), off(52)});
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{4, 7, 12}));
    // Key 4 goes out because its note was released under the pedal; 7 and 12 are still held down.
    play(tonvista, {pedal(false)});
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{7, 12}));
    play(tonvista, {off(55), off(60)});
    EXPECT_EQ(tonvista.litKeys(), std::vector<int>{});
    EXPECT_EQ(tonvista.label(), "");
    // Clicks go on from the held keys; leaving keeps the last chord found, G and C: C5 over G.
    testing::clickKey(tonvista, 0);
    // No note is held by now, so the click starts from an empty set. One key makes no chord, and
    // the last chord found stays that of keys 7 and 12.
    EXPECT_EQ(tonvista.litKeys(), std::vector<int>{0});
    options(tonvista).finder().setActive(false);
    EXPECT_EQ(tonvista.label(), "C5");
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{7, 12}));
    // Both events come in one batch, so nothing is held once it has been handled.
    play(tonvista, {on(62), off(62)}); // a note released at once still starts the finder
    EXPECT_TRUE(options(tonvista).finder().isActive());
}

TEST(MidiKeyboardInput, WithoutASequencerOnlyTheMenuEntryIsDisabled)
{
    MainWindowDriver tonvista;
    QAction* input = options(tonvista).menu().inputMenu()->menuAction();
    EXPECT_FALSE(input->isEnabled()); // no port before it is asked for
    options(tonvista).openMidiInput();
    // The outcome depends on the machine: with a sequencer device the entry must work, without one
    // the checks below apply.
    if (QFileInfo::exists(QStringLiteral("/dev/snd/seq"))) {
        EXPECT_TRUE(input->isEnabled());
        // QStringList::startsWith compares the whole first entry, so that entry must be exactly
        // "Geen".
        EXPECT_TRUE(openSubmenu(options(tonvista).menu().inputMenu()).startsWith("Geen"));
        return;
    }
    EXPECT_FALSE(options(tonvista).input().keyboard().isOpen());
    EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(input->toolTip().contains("ALSA-sequencer")) << input->toolTip().toStdString();
    // The missing sequencer is explained in the tooltip alone; the status line stays empty.
    EXPECT_TRUE(options(tonvista).statusNote().isEmpty());
    EXPECT_TRUE(tonvista.control<QLabel>("Statusregel")->text().isEmpty());
}

// Two virtual ports to choose from, and no component owning MIDI output yet.
using OutputChoice = midigen::testing::PlaybackTest;

TEST_F(OutputChoice, ListsTheEmbeddedSynthesizerAndEveryPortAndKeepsTheChoice)
{
    MainWindowDriver tonvista;
    options(tonvista).useSettingsFile(optionsPath(tonvista));
    EXPECT_FALSE(QFile::exists(optionsPath(tonvista))); // nothing written until a choice
    QMenu* menu = options(tonvista).menu().outputMenu();
    EXPECT_EQ(openSubmenu(menu), QStringList({"Ingebouwde synthesizer", "Virtual port 0", "Virtual port 1"}));
    EXPECT_TRUE(entry(menu, "Ingebouwde synthesizer")->isChecked());
    EXPECT_EQ(entry(menu, "Ingebouwde synthesizer")->toolTip(), "Virtual synthesizer");
    clickEntry(menu, entry(menu, "Virtual port 1"));
    EXPECT_EQ(options(tonvista).output().device(), 1);
    openSubmenu(menu);
    EXPECT_TRUE(entry(menu, "Virtual port 1")->isChecked());
    EXPECT_FALSE(entry(menu, "Ingebouwde synthesizer")->isChecked());
    menu->hide();
    EXPECT_EQ(loadOptions(optionsPath(tonvista)), (OptionChoices{true, "Virtual port 1", false}));
    EXPECT_TRUE(tonvista.colorFile().isNull());
    tonvista.form().close();
    EXPECT_EQ(tonvista.colorFile(), testing::kDefaultColorFile); // the colour file as it always was
}

TEST_F(OutputChoice, TheNextRunTakesTheKeptChoices)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.conf"));
    ASSERT_EQ(saveOptions(path, {true, "Virtual port 1"}), QString());
    MainWindowDriver tonvista(QByteArray(), dir.path());
    // The choices saved above take effect here; the directory given to the driver is for its
    // colour file.
    options(tonvista).useSettingsFile(path);
    EXPECT_EQ(options(tonvista).output().device(), 1);
    EXPECT_TRUE(options(tonvista).menu().spellingAction()->isChecked());
    tonvista.click("molbutton");
    tonvista.click("Cisbutton");
    EXPECT_EQ(tonvista.tones(), "Db F Ab");
    EXPECT_TRUE(options(tonvista).statusNote().isEmpty());
}

TEST_F(OutputChoice, APortGoneAtStartFallsBackToTheEmbeddedSynthesizerWithANote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.conf"));
    ASSERT_EQ(saveOptions(path, {false, "Gone Synth:Port 1"}), QString());
    MainWindowDriver tonvista(QByteArray(), dir.path());
    options(tonvista).useSettingsFile(path);
    EXPECT_EQ(options(tonvista).output().device(), -1);
    EXPECT_EQ(options(tonvista).statusNote(),
              "De MIDI-uitvoer \"Gone Synth:Port 1\" is er niet meer; de ingebouwde synthesizer speelt.");
    const auto* note = tonvista.control<QLabel>("Statusregel");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    // In its own line below the client area, which keeps its size and its controls.
    EXPECT_EQ(note->text(), options(tonvista).statusNote());
    // bottom() is the last row inside the client area: its top plus 643 for a height of 644.
    EXPECT_GE(note->mapTo(&tonvista.form(), QPoint(0, 0)).y(),
              tonvista.form().centralWidget()->geometry().bottom());
    EXPECT_EQ(tonvista.form().centralWidget()->size(), QSize(824, 644));
    EXPECT_EQ(tonvista.control("GroupBox1")->geometry(), QRect(14, 379, 796, 252));
    // The file keeps the port for a run where it is back.
    EXPECT_EQ(loadOptions(path).outputPort, "Gone Synth:Port 1");
    QMenu* menu = options(tonvista).menu().outputMenu();
    openSubmenu(menu);
    EXPECT_TRUE(entry(menu, "Ingebouwde synthesizer")->isChecked());
    clickEntry(menu, entry(menu, "Virtual port 0"));
    EXPECT_TRUE(note->text().isEmpty());
}

// The chosen port goes while the program runs, then comes back: the choice follows its name.
TEST_F(OutputChoice, APortGoneDuringTheRunPlaysOnTheSynthesizerUntilItIsBack)
{
    MainWindowDriver tonvista;
    options(tonvista).useSettingsFile(optionsPath(tonvista));
    QMenu* menu = options(tonvista).menu().outputMenu();
    openSubmenu(menu);
    clickEntry(menu, entry(menu, "Virtual port 1"));
    EXPECT_EQ(options(tonvista).output().device(), 1);

    // Leaves port 0 alone, so the chosen port vanishes. The fallback must show without the menu
    // being opened.
    m_system.setDeviceCount(1);
    EXPECT_EQ(options(tonvista).output().device(), -1);
    EXPECT_EQ(options(tonvista).statusNote(),
              "De MIDI-uitvoer \"Virtual port 1\" is er niet meer; de ingebouwde synthesizer speelt.");
    EXPECT_EQ(openSubmenu(menu), QStringList({"Ingebouwde synthesizer", "Virtual port 0"}));
    EXPECT_TRUE(entry(menu, "Ingebouwde synthesizer")->isChecked());
    menu->hide();
    // The fallback is not a choice: saving it would lose the name needed to find the port again.
    EXPECT_EQ(loadOptions(optionsPath(tonvista)).outputPort, "Virtual port 1") << "the choice is kept";

    m_system.setDeviceCount(2);
    // The port is taken up again by its kept name, with no new click.
    EXPECT_EQ(options(tonvista).output().device(), 1);
    EXPECT_TRUE(options(tonvista).statusNote().isEmpty());
    openSubmenu(menu);
    EXPECT_TRUE(entry(menu, "Virtual port 1")->isChecked());
    menu->hide();
}

TEST(OptionsFile, KeepsTheChoicesAndIgnoresWhatIsNotOurs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deeper/options.conf"));
    EXPECT_EQ(loadOptions(path), OptionChoices{}); // no file
    const OptionChoices choices{true, QString::fromUtf8("Synth, \"Nr 2\" \u00e9:Port=1;x")};
    ASSERT_EQ(saveOptions(path, choices), QString());
    EXPECT_EQ(loadOptions(path), choices);
    ASSERT_EQ(saveOptions(path, {false, QString()}), QString());
    EXPECT_EQ(loadOptions(path), (OptionChoices{false, QString()})); // the classic tables, chosen
    EXPECT_FALSE(QSettings(path, QSettings::IniFormat).contains("Output/Port"));
    ASSERT_EQ(saveOptions(path, OptionChoices{}), QString());
    EXPECT_EQ(loadOptions(path), OptionChoices{});
    EXPECT_TRUE(OptionChoices{}.spellByDegree); // spelled by harmony unless chosen otherwise

    struct Case {
        const char* what;
        QByteArray file;
    };
    for (const Case& c : {Case{"a value neither true nor false", "[Spelling]\nByHarmony=banana\n"},
                          // Every file of the days of the classic default says ByDegree=false,
                          // chosen or not: the new default holds for it.
                          Case{"the key of the classic default, off", "[Spelling]\nByDegree=false\n"},
                          Case{"the key of the classic default, on", "[Spelling]\nByDegree=true\n"},
                          Case{"a list for the port", "[Output]\nPort=a, b\n"},
                          Case{"bytes that are no settings", QByteArray("\x00\xff[[[\n=\n", 8)},
                          Case{"an empty file", ""}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(testing::writeFile(path, c.file));
        EXPECT_EQ(loadOptions(path), OptionChoices{});
    }
}

TEST(OptionsFile, LivesInTheConfigurationDirectoryUnderItsOwnName)
{
    QTemporaryDir dir;
    const testing::ScopedEnvironmentVariable xdg("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    EXPECT_EQ(optionsFilePath(), dir.filePath(QStringLiteral("tonvista/options.conf")));
}

TEST(OptionsFile, AChoiceThatCannotBeKeptIsANoteNotAnError)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(testing::writeFile(dir.filePath(QStringLiteral("file")), ""));
    MainWindowDriver tonvista;
    testing::ErrorBoxWatcher errors;
    options(tonvista).useSettingsFile(dir.filePath(QStringLiteral("file/options.conf")));
    options(tonvista).spelling().setOn(false);
    EXPECT_FALSE(options(tonvista).spelling().isOn()); // it holds for this run
    EXPECT_TRUE(options(tonvista).statusNote().startsWith("De keuzes van Opties zijn niet bewaard: "))
        << options(tonvista).statusNote().toStdString();
    EXPECT_TRUE(errors.messages.isEmpty());
}

} // namespace
} // namespace tonvista::app
