// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two play buttons of the main window, heard on the virtual-time device.
#include "chords/theory/formulatable.h"
#include "midigen/core/properties/midicontrollers.h"
#include "midigen/tmidigen.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/support/playbackfixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tonvista::app {
namespace {

using midigen::TMidiGen;
using midigen::testing::HeardNote;
using midigen::testing::programChanges;
using testing::MainWindowDriver;

// What a play string sounds as the window's tone generator renders it: the buffer to compare with.
std::vector<std::uint8_t> rendered(const std::string& text, int program, std::uint32_t duration)
{
    // A second generator is given the settings the tests expect of the window's own, so equal
    // buffers mean equal text, program and duration. The settings come first because parsing and
    // rendering work from them.
    TMidiGen reference;
    reference.setReverb(100);
    reference.setSustain(true);
    reference.setInstrument(program);
    reference.setDuration(duration);
    reference.takeRequestChannel();
    std::vector<midigen::NoteEvent> events;
    // The parser tells whether the text is a chord or a sequence, and the renderer needs that
    // answer along with the events.
    const bool chord = reference.ParsePlayString(text, events);
    reference.RenderEvents(chord, events);
    // Copied out, since the buffer belongs to a generator that ends with this function.
    return {reference.eventBuffer().begin(), reference.eventBuffer().end()};
}

class PlayButtons : public midigen::testing::PlaybackTest {
protected:
    /// Clicks a play button and plays the piece to its end; the notes heard, from the click on.
    std::vector<HeardNote> clickAndHear(MainWindowDriver& tonvista, const char* button)
    {
        // Earlier messages go first, so notes() returns this click's piece alone and a test can
        // click several times on one window.
        m_system.clearMessages();
        const std::uint64_t start = m_system.now();
        tonvista.click(button);
        // The buffer is copied before the piece plays, and the next call overwrites it. Tests
        // therefore compare m_buffer before they click again.
        m_buffer.assign(tonvista.form().toneGenerator().eventBuffer().begin(), tonvista.form().toneGenerator().eventBuffer().end());
        playToEnd(tonvista.form().toneGenerator());
        std::vector<HeardNote> heard = notes();
        // Device time runs on from piece to piece. Taking off the moment of the click makes a
        // release 200 ticks later read 200, however much was played before.
        for (HeardNote& note : heard)
            note.tick -= start;
        return heard;
    }

    std::vector<std::uint8_t> m_buffer; // what the last click rendered
};

TEST_F(PlayButtons, MidiGen1PlaysWithReverbAndSustain)
{
    MainWindowDriver tonvista;
    TMidiGen& midiGen = tonvista.form().toneGenerator();
    EXPECT_EQ(midiGen.objectName(), "MidiGen1");
    EXPECT_EQ(midiGen.parent(), &tonvista.form());
    EXPECT_EQ(midiGen.Reverb(), 100);
    EXPECT_TRUE(midiGen.Sustain());
    EXPECT_EQ(midiGen.Octave(), 4);
    EXPECT_EQ(midiGen.Loops(), 1U);
    EXPECT_EQ(midiGen.PitchBend(), 0);
    EXPECT_EQ(midiGen.Channel(), midigen::mgCh01);

    clickAndHear(tonvista, "Blockplaybutton");
    const auto sent = [this](std::uint32_t word) {
        for (const midigen::RecordedMessage& message : m_system.messages())
            if (message.message == word)
                return true;
        return false;
    };
    // The property value 100 has to arrive as controller value 127, the top of the MIDI range, and
    // not as 100.
    EXPECT_TRUE(sent(midigen::controlChange(0, midigen::kReverbSend, 127)));
    EXPECT_TRUE(sent(midigen::controlChange(0, midigen::kSustainPedal, 127)));
}

TEST_F(PlayButtons, PlayTheLitKeysStruckOrOneAfterAnother)
{
    // Keys count twelve to the octave from C0 = 0, so C4 is 48 and D#5 is 5 * 12 + 3 = 63. In the
    // arpeggio text the 20 after each note is the distance to the next onset, not how long the
    // note sounds.
    struct Case {
        const char* name;
        std::function<void(MainWindowDriver&)> choose;
        const char* block;
        const char* arpeggio;
        std::vector<int> keys;
    } const cases[] = {
        {"C major", [](MainWindowDriver&) {}, "C4,E4,G4,", "C4,20;E4,20;G4,20;", {48, 52, 55}},
        {"C major, first inversion", [](MainWindowDriver& t) { t.click("rightbutton"); }, "E4,G4,C5,",
         "E4,20;G4,20;C5,20;", {52, 55, 60}},
        {"B maj7 in sharps",
         [](MainWindowDriver& t) {
             t.click("BButton");
             // Looked up by name, so the case does not depend on where the formula stands in the
             // table.
             t.clickFormula(chords::formulaIndex("maj7"));
         },
         "B4,D#5,F#5,A#5,", "B4,20;D#5,20;F#5,20;A#5,20;", {59, 63, 66, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new window: the first chooses nothing and relies on the C major shown
        // at start, and the second inverts that same chord.
        MainWindowDriver tonvista;
        TMidiGen::forgetMidiOwner();
        c.choose(tonvista);

        std::vector<HeardNote> expected;
        // The comparison is sensitive to order: a block chord presses its keys from low to high at
        // tick 0 and releases them in the same order at 200.
        for (const int key : c.keys)
            expected.push_back({0, 0, key, true});
        for (const int key : c.keys)
            expected.push_back({200, 0, key, false});
        EXPECT_EQ(clickAndHear(tonvista, "Blockplaybutton"), expected);
        EXPECT_EQ(m_buffer, rendered(c.block, 0, 200));
        EXPECT_EQ(tonvista.form().toneGenerator().Duration(), 200U);

        expected.clear();
        std::uint64_t onset = 0;
        // Each note sounds for 100 ticks but the next starts after 20, so they overlap. C major
        // presses at 0, 20 and 40 and releases at 100, 120 and 140.
        for (const int key : c.keys) {
            expected.push_back({onset, 0, key, true});
            expected.push_back({onset + 100, 0, key, false});
            onset += 20;
        }
        // Built key by key, the list must be put in the order of hearing. Four keys have their
        // last onset at 60, before the first release at 100, so no press and release share a tick
        // here.
        std::ranges::stable_sort(expected, {}, &HeardNote::tick);
        EXPECT_EQ(clickAndHear(tonvista, "Arpplaybutton"), expected);
        EXPECT_EQ(m_buffer, rendered(c.arpeggio, 0, 100));
        EXPECT_EQ(tonvista.form().toneGenerator().Duration(), 100U);
        EXPECT_TRUE(m_system.soundingNotes().empty());
    }
}

TEST_F(PlayButtons, PlayTheChosenInstrument)
{
    MainWindowDriver tonvista;
    auto* instruments = tonvista.control<QComboBox>("Instrumentbox");
    for (int position = 0; position < instruments->count(); ++position) {
        SCOPED_TRACE(instruments->itemText(position).toStdString());
        instruments->setCurrentIndex(position);
        // Even positions use the block button and odd ones the arpeggio, which takes both buttons
        // through the list without playing every instrument twice.
        clickAndHear(tonvista, position % 2 == 0 ? "Blockplaybutton" : "Arpplaybutton");
        const int program = chords::instrumentmap[static_cast<std::size_t>(position)];
        // Exactly one program change per click: a repeated one would fail as much as a wrong one.
        EXPECT_EQ(programChanges(m_system.messages()), std::vector<int>{program});
        EXPECT_EQ(tonvista.form().toneGenerator().Instrument(), program) << "the property keeps the program";
    }
    // The loop takes its expected values from instrumentmap itself and would not notice a wrong
    // entry. These two lines pin list positions to fixed program numbers.
    EXPECT_EQ(chords::instrumentmap[5], 6) << "Harpsicord";
    EXPECT_EQ(chords::instrumentmap[8], 19) << "ChurchOrgan";
}

TEST_F(PlayButtons, AClickCutsOffThePieceStillSounding)
{
    MainWindowDriver tonvista;
    TMidiGen& midiGen = tonvista.form().toneGenerator();
    tonvista.click("Blockplaybutton");
    advance(0);
    // Fifty ticks is well inside the 200 the chord lasts, so all three keys are still down when
    // the second click comes.
    advance(50);
    ASSERT_EQ(m_system.soundingNotes().size(), 3U);
    tonvista.click("DButton");
    const std::uint64_t second = m_system.now();
    tonvista.click("Arpplaybutton");
    advance(0);
    // Only the first note of the arpeggio can sound yet, as the next is due 20 ticks later.
    EXPECT_EQ(m_system.soundingNotes().size(), 1U) << "the chord has been cut off, D sounds";
    playToEnd(midiGen);
    const std::vector<HeardNote> heard = notes();
    // Messages are not cleared between the clicks. The chord adds its three presses but no
    // releases of its own, and the arpeggio adds three presses and three releases, which puts the
    // first D at index 3.
    ASSERT_EQ(heard.size(), 3U + 6U);
    EXPECT_EQ(heard[3], (HeardNote{second, 0, 50, true}));
}

// A piece that repeats for ever ends with the window: at its close, or when it is destroyed unclosed.
TEST_F(PlayButtons, APieceRepeatingForEverEndsWithTheWindow)
{
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "destroyed");
        auto tonvista = std::make_unique<MainWindowDriver>();
        TMidiGen::forgetMidiOwner();
        TMidiGen& midiGen = tonvista->form().toneGenerator();
        midiGen.setLoops(0);
        tonvista->click("Arpplaybutton");
        // The last release of one pass falls at 40 + 100 = 140. A step of 150 goes past it, and 50
        // more lands among the notes of the repeat.
        for (const std::uint64_t ticks : {0U, 150U, 0U, 50U}) // into the second pass
            advance(ticks);
        // Without a piece really sounding at this point, the checks below would pass for nothing.
        ASSERT_TRUE(midiGen.IsPlaying());
        ASSERT_FALSE(m_system.soundingNotes().empty());
        if (close) {
            tonvista->form().close();
            dispatch();
            // The generator may still be asked here because a closed window is not yet destroyed.
            EXPECT_FALSE(midiGen.IsPlaying());
            EXPECT_EQ(m_system.openStreamCount(), 0);
        }
        // The generator is a child of the form and goes with it, so from here on midiGen dangles
        // and only the device is asked.
        tonvista.reset();
        EXPECT_EQ(m_system.openStreamCount(), 0);
        EXPECT_TRUE(m_system.soundingNotes().empty());
        EXPECT_TRUE(m_system.notesSoundingAtClose().empty());
        EXPECT_FALSE(m_system.isBusy()) << "nothing left to play";
    }
}

// A second click while the first waits for the old piece to end is refused, and the first then
// parses its own text with the instrument and duration the second one set.
TEST_F(PlayButtons, AClickInsideAWaitIsRefusedButSetsTheProperties)
{
    MainWindowDriver tonvista;
    TMidiGen& midiGen = tonvista.form().toneGenerator();
    auto* instruments = tonvista.control<QComboBox>("Instrumentbox");
    tonvista.click("Blockplaybutton");
    advance(0);
    // Queued before the click below, this runs once that click waits in an event loop, which
    // places the arpeggio click inside the block click.
    QMetaObject::invokeMethod(
        &tonvista.form(),
        [&] {
            instruments->setCurrentIndex(8);
            tonvista.click("Arpplaybutton");
        },
        Qt::QueuedConnection);
    // The first chord's messages are dropped, leaving only what the waiting click plays.
    m_system.clearMessages();
    const std::uint64_t start = m_system.now();
    tonvista.click("Blockplaybutton");
    // No time has been advanced since the click returned, so these values show that the queued
    // call ran inside it. List position 8 is program 19.
    EXPECT_EQ(midiGen.Instrument(), 19);
    EXPECT_EQ(midiGen.Duration(), 100U);
    playToEnd(midiGen);
    EXPECT_EQ(programChanges(m_system.messages()), std::vector<int>{19});
    // All three keys start together, which tells the block text from the arpeggio's, where 52
    // would start at 20. The release at 100 instead of 200 comes from the inner click.
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{start, 0, 48, true},
                                               {start, 0, 52, true},
                                               {start, 0, 55, true},
                                               {start + 100, 0, 48, false},
                                               {start + 100, 0, 52, false},
                                               {start + 100, 0, 55, false}}))
        << "the block chord, once, with the duration of the arpeggio";
}

TEST_F(PlayButtons, WithoutSoundTheWindowSaysWhyOnceAndWorksOn)
{
    // The device refuses: when asked whether it can play, or only when its stream is opened.
    struct Case {
        bool midigen::VirtualMidiFaults::*fault;
        const char* line;
    } const cases[] = {
        {&midigen::VirtualMidiFaults::probeFails, "The virtual MIDI device has been told to fail."},
        {&midigen::VirtualMidiFaults::openFails, "The virtual MIDI device has been told to fail to open a stream."},
    };
    const QString line = "Geen geluid: deze MIDI-uitvoer speelt nu niet. Kies een andere onder Opties > MIDI-uitvoer.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A reference to the device's own flag, raised before the window exists and lowered later
        // while the same window lives on.
        bool& fault = m_system.faults().*c.fault;
        fault = true;
        startCase();
        MainWindowDriver tonvista;
        // Known at start: the device cannot play.
        const auto* note = tonvista.control<QLabel>("Statusregel");
        EXPECT_EQ(note->text(), line);
        EXPECT_EQ(note->toolTip(), line + "\n\n" + c.line);
        const QSize sizeAtStart = tonvista.form().size();
        auto* instruments = tonvista.control<QComboBox>("Instrumentbox");
        instruments->setCurrentIndex(5);
        tonvista.click("Blockplaybutton");
        tonvista.click("Arpplaybutton");
        // Searched again after two failed clicks, to show that they reuse the one label and do not
        // add another.
        const QList<QLabel*> lines = tonvista.form().findChildren<QLabel*>("Statusregel");
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.front()->text(), line);
        EXPECT_TRUE(lines.front()->isVisible());
        EXPECT_EQ(tonvista.form().centralWidget()->size(), QSize(824, 644));
        EXPECT_EQ(tonvista.form().size(), sizeAtStart) << "the window never grows";
        EXPECT_EQ(tonvista.form().toneGenerator().Instrument(), 6) << "set all the same";
        EXPECT_EQ(tonvista.form().toneGenerator().Duration(), 100U);
        EXPECT_TRUE(m_system.messages().empty());

        tonvista.click("DButton");
        EXPECT_EQ(tonvista.label(), "D") << "the chords work on";

        // The device recovers under the same window, so the next click has to try it afresh and
        // clear the note itself.
        fault = false;
        clickAndHear(tonvista, "Blockplaybutton");
        EXPECT_TRUE(lines.front()->text().isEmpty()) << "the note goes once it sounds";
        EXPECT_FALSE(notes().empty());
    }
}

// MIDI outputs still loading their synthesizer: the first probe waits for it, and reports what
// cursor the window showed meanwhile.
class LoadingMidiOutputs final : public midigen::MidiOutputs {
public:
    explicit LoadingMidiOutputs(midigen::MidiOutputs& loaded) : m_loaded(loaded) {}

    int outputDeviceCount() override { return m_loaded.outputDeviceCount(); }
    midigen::MidiStatus probe(int deviceId) override
    {
        // Only the first probe records the cursor. A later one, made when the busy cursor is gone,
        // would otherwise overwrite it.
        if (m_loading) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            cursorWhileLoading = cursor == nullptr ? Qt::ArrowCursor : cursor->shape();
            m_loading = false;
        }
        return m_loaded.probe(deviceId);
    }
    utils::Result<std::unique_ptr<midigen::MidiStreamOutput>, midigen::MidiError> openOutput(int deviceId) override
    {
        return m_loaded.openOutput(deviceId);
    }
    QString deviceName(int deviceId) override { return m_loaded.deviceName(deviceId); }
    utils::Status availability(int deviceId) override { return m_loaded.availability(deviceId); }
    bool isLoading() override { return m_loading; }

    // Empty until a probe has come, so a missing probe differs from a probe without an override
    // cursor, which gives ArrowCursor.
    std::optional<Qt::CursorShape> cursorWhileLoading;

private:
    midigen::MidiOutputs& m_loaded;
    bool m_loading = true;
};

TEST_F(PlayButtons, AClickBeforeTheSynthesizerHasLoadedWaitsUnderABusyCursor)
{
    LoadingMidiOutputs loading(m_system);
    // Declared between the two, so the window goes first, then this scope ends, and the outputs it
    // refers to go last.
    const midigen::ScopedMidiOutputs use(loading);
    MainWindowDriver tonvista;
    const std::vector<HeardNote> heard = clickAndHear(tonvista, "Blockplaybutton");
    EXPECT_EQ(loading.cursorWhileLoading, Qt::BusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is back";
    // Three presses and three releases of the C major chord.
    EXPECT_EQ(heard.size(), 6U) << "and the click is not lost";
}

} // namespace
} // namespace tonvista::app
