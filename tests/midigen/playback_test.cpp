// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TMidiGen's stream playback on the virtual-time device: the requests, the notifications, Loops,
// Stop, cutting off, the one owner of MIDI output, destruction, and the failures.
#include "midigen/tmidigen.h"

#include "tests/support/playbackfixture.h"

#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace tonvista::midigen {
namespace {

using testing::HeardNote;
using testing::PlaybackTest;
using testing::programChanges;

using Playback = PlaybackTest;

TEST_F(Playback, DefaultsPlayNote48ForFiftyTicks)
{
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.Play());
    EXPECT_TRUE(midiGen.IsPlaying()) << "the open notification has been handled";
    EXPECT_TRUE(midiGen.streamOpen());
    EXPECT_FALSE(midiGen.readyForRequest()) << "until the first event has played";
    EXPECT_EQ(midiGen.loopsLeft(), 1U);
    EXPECT_EQ(m_system.lastTimeDivision(), 50U);
    EXPECT_EQ(TMidiGen::midiOwner(), midiGen.instanceNumber());

    advance(0);
    EXPECT_TRUE(midiGen.readyForRequest()) << "the first event has played";
    EXPECT_EQ(playToEnd(midiGen), 50U);
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{0, 0, 48, true}, {50, 0, 48, false}}));
    EXPECT_EQ(programChanges(m_system.messages()), std::vector<int>{0});
    EXPECT_FALSE(midiGen.streamOpen());
    EXPECT_FALSE(midiGen.repeatEnabled());
    EXPECT_TRUE(midiGen.readyForRequest());
    EXPECT_EQ(midiGen.eventBufferLength(), 0U) << "the buffer is released with its stream";
    EXPECT_EQ(midiGen.eventCount(), 0U);
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_TRUE(m_system.soundingNotes().empty());
}

TEST_F(Playback, PercussionGoesToChannelTen)
{
    struct Case {
        const char* name;
        TMGInstrument instrument;
        TMGChannel channel;
        std::int32_t note;
        std::vector<int> programs; // channel << 8 | program
        int key;
    } const cases[] = {
        // A percussion member on a melodic channel: its key on channel 9, the note number unused.
        {"bass drum on channel 1", mgAcousticBassDrum, mgCh01, 60, {9 << 8 | 127}, 35},
        {"open triangle on channel 5", mgOpenTriangle, mgCh05, 0, {9 << 8 | 127}, 81},
        // The percussion channel plays the note number itself as the key.
        {"channel 10", mgAcousticGrandPiano, mgCh10, 36, {9 << 8 | 0}, 36},
        {"channel 10 with a drum chosen", mgHandClap, mgCh10, 36, {9 << 8 | 127}, 36},
        {"a melodic channel", mgChurchOrgan, mgCh03, 60, {2 << 8 | 19}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        TMidiGen midiGen;
        midiGen.setInstrument(c.instrument);
        midiGen.setChannel(c.channel);
        ASSERT_TRUE(midiGen.PlayNote(c.note));
        const std::uint64_t start = m_system.now();
        playToEnd(midiGen);
        const int channel = c.programs.front() >> 8;
        EXPECT_EQ(programChanges(m_system.messages()), c.programs);
        EXPECT_EQ(notes(), (std::vector<HeardNote>{{start, channel, c.key, true}, {start + 50, channel, c.key, false}}));
    }
}

TEST_F(Playback, LoopsThreePlaysTheBufferThreeTimes)
{
    TMidiGen midiGen;
    midiGen.setLoops(3);
    midiGen.setDuration(10);
    ASSERT_TRUE(midiGen.PlayNote(60));
    EXPECT_EQ(midiGen.loopsLeft(), 3U);
    midiGen.setLoops(1); // counts from the next request on
    EXPECT_EQ(playToEnd(midiGen), 30U);
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{0, 0, 60, true}, {10, 0, 60, false}, {10, 0, 60, true},
                                               {20, 0, 60, false}, {20, 0, 60, true}, {30, 0, 60, false}}));
    EXPECT_EQ(programChanges(m_system.messages()).size(), 3U) << "every pass replays the set-up";
    EXPECT_EQ(m_system.openStreamCount(), 0);
}

TEST_F(Playback, LoopsZeroRepeatsUntilStop)
{
    TMidiGen midiGen;
    midiGen.setLoops(0);
    midiGen.setDuration(10);
    ASSERT_TRUE(midiGen.PlayNote(60));
    advance(0);
    for (int tick = 0; tick < 95; ++tick)
        advance(1);
    EXPECT_TRUE(midiGen.IsPlaying());
    EXPECT_EQ(midiGen.loopsLeft(), 0U);
    midiGen.Stop();
    EXPECT_TRUE(midiGen.IsPlaying()) << "Stop does not wait";
    dispatch();
    EXPECT_FALSE(midiGen.IsPlaying());
    const std::size_t heard = notes().size();
    EXPECT_EQ(heard, 2U * 9 + 1) << "nine passes and the tenth's note on";
    advance(100);
    EXPECT_EQ(notes().size(), heard) << "nothing after the stop";
    EXPECT_TRUE(m_system.soundingNotes().empty());
    EXPECT_EQ(m_system.openStreamCount(), 0);
}

TEST_F(Playback, StopSilencesThePlayingNotes)
{
    TMidiGen midiGen;
    midiGen.setDuration(100);
    ASSERT_TRUE(midiGen.PlayString("C4,E4,G4"));
    advance(0);
    advance(30);
    EXPECT_EQ(m_system.soundingNotes().size(), 3U);
    midiGen.Stop();
    EXPECT_TRUE(m_system.soundingNotes().empty()) << "the stop ends the notes at once";
    dispatch();
    EXPECT_FALSE(midiGen.IsPlaying());
    advance(200);
    for (const HeardNote& note : notes())
        EXPECT_TRUE(note.on) << "no note off of the buffer plays after the stop";
}

TEST_F(Playback, ANewRequestCutsOffTheOldStream)
{
    TMidiGen midiGen;
    midiGen.setDuration(100);
    ASSERT_TRUE(midiGen.PlayNote(60));
    advance(0);
    advance(10);
    ASSERT_EQ(m_system.soundingNotes().size(), 1U);
    ASSERT_TRUE(midiGen.PlayNote(64));
    EXPECT_TRUE(midiGen.IsPlaying());
    EXPECT_EQ(m_system.openStreamCount(), 1) << "the old stream was closed before the new one opened";
    EXPECT_TRUE(m_system.soundingNotes().empty()) << "the old note has been silenced";
    playToEnd(midiGen);
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{0, 0, 60, true}, {10, 0, 64, true}, {110, 0, 64, false}}));
}

TEST_F(Playback, OnlyTheFirstComponentToOpenAStreamPlays)
{
    TMidiGen first;
    TMidiGen second;
    EXPECT_EQ(second.instanceNumber(), first.instanceNumber() + 1);
    EXPECT_EQ(TMidiGen::midiOwner(), 0U);
    ASSERT_TRUE(first.Play());
    playToEnd(first);
    const std::size_t heard = m_system.messages().size();

    EXPECT_FALSE(second.Play());
    EXPECT_FALSE(second.PlayString("C4,E4"));
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(second.readyForRequest()) << "a refused request leaves it ready";
    EXPECT_EQ(m_system.messages().size(), heard) << "nothing is sent";
    EXPECT_EQ(second.eventBufferLength(), 0U) << "nothing is rendered";

    TMidiGen third;
    EXPECT_FALSE(third.PlayNote(60));
    EXPECT_TRUE(first.Play()) << "the owner plays on";
    playToEnd(first);
    EXPECT_EQ(TMidiGen::midiOwner(), first.instanceNumber());
}

TEST_F(Playback, DestructionStopsAndClosesAPlayingStream)
{
    auto midiGen = std::make_unique<TMidiGen>();
    midiGen->setLoops(0);
    ASSERT_TRUE(midiGen->PlayString("C4,E4,G4"));
    advance(0);
    advance(20);
    midiGen.reset();
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_TRUE(m_system.soundingNotes().empty());
    EXPECT_FALSE(m_system.isBusy());
}

// Before its first event has played a stream cannot be stopped, so the component waits for the
// pass to end; other events are handled meanwhile.
TEST_F(Playback, DestructionBeforeTheFirstEventWaitsForThePass)
{
    auto midiGen = std::make_unique<TMidiGen>();
    midiGen->setLoops(0);
    ASSERT_TRUE(midiGen->PlayNote(60));
    QTimer::singleShot(0, [this] { m_system.runUntilIdle(); });
    midiGen.reset();
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{0, 0, 60, true}, {50, 0, 60, false}})) << "one pass, no repeat";
}

// A device that stands still never plays the first event: the destruction waits for it at most
// StreamPlayback::kWaitBound, then closes the stream without its notifications.
TEST_F(Playback, DestructionBeforeAFirstEventThatNeverPlaysEnds)
{
    auto midiGen = std::make_unique<TMidiGen>();
    ASSERT_TRUE(midiGen->PlayNote(60));
    midiGen.reset(); // virtual time stands still meanwhile
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_TRUE(m_system.soundingNotes().empty());
    EXPECT_FALSE(m_system.isBusy());
}

TEST_F(Playback, RefusesRequestsWhileOneIsPrepared)
{
    TMidiGen midiGen;
    midiGen.setLoops(3);
    std::vector<bool> nested;
    const auto requestInside = [&] {
        QMetaObject::invokeMethod(
            &midiGen,
            [&] {
                nested.push_back(midiGen.PlayNote(70));
                nested.push_back(midiGen.PlayString("C4"));
                nested.push_back(midiGen.Play());
            },
            Qt::QueuedConnection);
    };

    // While the request waits for its stream to open.
    requestInside();
    ASSERT_TRUE(midiGen.PlayNote(60));
    EXPECT_EQ(nested, (std::vector{false, false, false}));

    // Before its first event has played: refused, and Stop sends nothing, so the pass plays out,
    // but no further pass.
    midiGen.setLoops(1);
    EXPECT_FALSE(midiGen.PlayNote(72));
    midiGen.Stop();
    EXPECT_TRUE(midiGen.IsPlaying());
    playToEnd(midiGen);
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{0, 0, 60, true}, {50, 0, 60, false}}));

    // While a new request waits for the old stream to close.
    ASSERT_TRUE(midiGen.PlayNote(62));
    advance(0);
    nested.clear();
    requestInside();
    ASSERT_TRUE(midiGen.PlayNote(64));
    EXPECT_EQ(nested, (std::vector{false, false, false}));
    playToEnd(midiGen);
    for (const HeardNote& note : notes())
        EXPECT_TRUE(note.key == 60 || note.key == 62 || note.key == 64) << note.key;

    // While a new request waits for the old stream to close, with the position notification of the
    // old stream's next pass still to be handled: that notification opens the way for no other.
    midiGen.setLoops(0);
    ASSERT_TRUE(midiGen.PlayNote(65));
    advance(0);
    advance(50); // the first pass ends and the next is queued
    m_system.advance(0); // the next pass's first event plays; its notification waits
    std::optional<bool> readyInside;
    QMetaObject::invokeMethod(
        &midiGen, [&] { readyInside = midiGen.readyForRequest(); }, Qt::QueuedConnection);
    midiGen.setLoops(1);
    ASSERT_TRUE(midiGen.PlayNote(67));
    ASSERT_TRUE(readyInside.has_value());
    EXPECT_FALSE(*readyInside);
    playToEnd(midiGen);
    EXPECT_FALSE(midiGen.IsPlaying());
}

// Each way a request can fail after it has begun leaves the component idle and ready, so the next
// request plays; a stream that was opened has been released.
TEST_F(Playback, AFailedRequestLeavesTheComponentReady)
{
    struct Case {
        const char* name;
        std::function<void(VirtualMidiFaults&)> fault;
        std::string playString;
    } const cases[] = {
        {"a play string without events", [](VirtualMidiFaults&) {}, "H4,20"},
        {"the open fails", [](VirtualMidiFaults& f) { f.openFails = true; }, "C4"},
        {"the time division fails", [](VirtualMidiFaults& f) { f.timeDivisionFails = true; }, "C4"},
        {"the prepare fails", [](VirtualMidiFaults& f) { f.prepareFails = true; }, "C4"},
        {"the queue fails", [](VirtualMidiFaults& f) { f.queueFails = true; }, "C4"},
        {"the restart fails", [](VirtualMidiFaults& f) { f.restartFails = true; }, "C4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        TMidiGen midiGen;
        ASSERT_TRUE(midiGen.PlayNote(50)) << "an earlier stream to cut off";
        advance(0);
        c.fault(m_system.faults());
        EXPECT_FALSE(midiGen.PlayString(c.playString));
        EXPECT_TRUE(midiGen.readyForRequest());
        EXPECT_FALSE(midiGen.IsPlaying());
        EXPECT_FALSE(midiGen.streamOpen());
        EXPECT_FALSE(midiGen.repeatEnabled());
        EXPECT_EQ(midiGen.eventBufferLength(), 0U);
        EXPECT_EQ(m_system.openStreamCount(), 0) << "no stream is left open";
        EXPECT_TRUE(m_system.soundingNotes().empty());
        advance(100);
        EXPECT_FALSE(midiGen.IsPlaying());

        m_system.faults() = {};
        ASSERT_TRUE(midiGen.PlayString("E4"));
        playToEnd(midiGen);
        EXPECT_EQ(notes().back().key, 52) << "the next request plays";
    }
}

TEST_F(Playback, APassThatCannotBeRepeatedEndsTheStream)
{
    for (const bool queueFails : {true, false}) {
        SCOPED_TRACE(queueFails ? "the queue fails" : "the restart fails");
        startCase();
        TMidiGen midiGen;
        midiGen.setLoops(0);
        ASSERT_TRUE(midiGen.PlayNote(60));
        advance(0);
        advance(20);
        (queueFails ? m_system.faults().queueFails : m_system.faults().restartFails) = true;
        playToEnd(midiGen);
        m_system.faults() = {};
        EXPECT_EQ(m_system.openStreamCount(), 0);
        EXPECT_TRUE(midiGen.readyForRequest());
        EXPECT_TRUE(m_system.soundingNotes().empty());
    }
}

// A port that vanishes while a piece plays on it ends the stream, whatever Loops says and however
// far the piece has come; the component is ready again, and a device that is there plays.
TEST_F(Playback, APieceEndsWhenItsDeviceVanishes)
{
    struct Case {
        const char* name;
        std::uint32_t loops;
        std::optional<std::uint64_t> played; // ticks played before the device vanishes; none: not even the first event
    } const cases[] = {
        {"Loops 1, mid-piece", 1, 30},
        {"Loops 0, mid-piece", 0, 30},
        {"Loops 0, in the third pass", 0, 250},
        {"Loops 0, as the second pass begins", 0, 100},
        {"Loops 1, before the first event", 1, std::nullopt},
        {"Loops 0, before the first event", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_system.plugIn(0);
        startCase();
        TMidiGen midiGen;
        ASSERT_TRUE(midiGen.SetDevice(0));
        midiGen.setLoops(c.loops);
        midiGen.setDuration(100);
        ASSERT_TRUE(midiGen.PlayString("C4,E4,G4"));
        if (c.played) {
            advance(0);
            advance(*c.played);
            ASSERT_TRUE(midiGen.IsPlaying());
        }
        const std::size_t sent = m_system.messages().size();

        m_system.unplug(0);
        dispatch();
        EXPECT_FALSE(midiGen.IsPlaying()) << "the stream has ended and closed";
        EXPECT_FALSE(midiGen.streamOpen());
        EXPECT_FALSE(midiGen.repeatEnabled());
        EXPECT_TRUE(midiGen.readyForRequest());
        EXPECT_EQ(midiGen.eventBufferLength(), 0U);
        EXPECT_EQ(m_system.openStreamCount(), 0);
        EXPECT_FALSE(m_system.isBusy());
        EXPECT_TRUE(m_system.soundingNotes().empty());
        advance(1000);
        EXPECT_EQ(m_system.messages().size(), sent) << "nothing more goes to the vanished device";

        EXPECT_FALSE(midiGen.PlayNote(60)) << "a request on the vanished device";
        EXPECT_TRUE(midiGen.readyForRequest());
        EXPECT_FALSE(midiGen.IsPlaying());

        midiGen.setLoops(1);
        ASSERT_TRUE(midiGen.SetDevice(-1));
        ASSERT_TRUE(midiGen.PlayNote(62));
        playToEnd(midiGen);
        m_system.plugIn(0);
        ASSERT_TRUE(midiGen.SetDevice(0));
        ASSERT_TRUE(midiGen.PlayNote(64));
        playToEnd(midiGen);
        std::vector<std::tuple<int, int, bool>> heard; // device, key, on
        for (std::size_t index = sent; index < m_system.messages().size(); ++index) {
            const RecordedMessage& message = m_system.messages()[index];
            for (const HeardNote& note : testing::heardNotes({message}))
                heard.emplace_back(message.deviceId, note.key, note.on);
        }
        EXPECT_EQ(heard, (std::vector<std::tuple<int, int, bool>>{{-1, 62, true}, {-1, 62, false}, {0, 64, true},
                                                                  {0, 64, false}}))
            << "the next requests play, on the synthesizer and on the device come back";
        EXPECT_TRUE(m_system.soundingNotes().empty());
        EXPECT_TRUE(m_system.notesSoundingAtClose().empty()) << "no stream left a note on at its close";
        EXPECT_EQ(m_system.openStreamCount(), 0);
    }
}

TEST_F(Playback, NoNoteOutlastsAPieceBeyondTheBuffer)
{
    // 4,000 notes 1 tick apart, each 50 long: the buffer holds 5,461 events, so the last notes' offs
    // are lost, and the finished stream ends them.
    std::string piece;
    for (int index = 0; index < 4000; ++index)
        piece += index % 2 == 0 ? "1;N60," : "1;N62,";
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.PlayString(piece));
    playToEnd(midiGen);
    EXPECT_TRUE(m_system.soundingNotes().empty());
}

TEST_F(Playback, SetDeviceSaysWhetherTheDeviceExists)
{
    struct Case {
        int ports;
        std::int32_t device;
        bool exists;
    } const cases[] = {
        {0, -1, true}, {2, -1, true}, {0, 0, false}, {2, 0, true},
        {2, 1, true},  {2, 2, false}, {2, -2, false}, {2, std::numeric_limits<std::int32_t>::min(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ports) + " ports, device " + ::testing::PrintToString(c.device));
        m_system.setDeviceCount(c.ports);
        TMidiGen midiGen;
        EXPECT_EQ(midiGen.SetDevice(c.device), c.exists);
        EXPECT_EQ(midiGen.deviceId(), c.device) << "selected either way";
        EXPECT_EQ(midiGen.MidiAvailable(), c.exists);
    }
}

TEST_F(Playback, PlaysOnTheSelectedDevice)
{
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.SetDevice(1));
    ASSERT_TRUE(midiGen.PlayNote(60));
    playToEnd(midiGen);
    for (const RecordedMessage& message : m_system.messages())
        EXPECT_EQ(message.deviceId, 1);

    EXPECT_FALSE(midiGen.SetDevice(5));
    EXPECT_FALSE(midiGen.PlayNote(60)) << "no device 5";
    EXPECT_TRUE(midiGen.readyForRequest());
}

TEST_F(Playback, WithoutMidiOutputNothingChanges)
{
    m_system.faults().probeFails = true;
    TMidiGen midiGen;
    EXPECT_FALSE(midiGen.MidiAvailable());
    EXPECT_FALSE(midiGen.Play());
    EXPECT_FALSE(midiGen.PlayString("C4"));
    EXPECT_TRUE(midiGen.readyForRequest());
    EXPECT_EQ(midiGen.eventBufferLength(), 0U);
    EXPECT_TRUE(m_system.messages().empty());
    EXPECT_EQ(TMidiGen::midiOwner(), 0U);

    // While its stream is open the component does not ask the device.
    m_system.faults().probeFails = false;
    ASSERT_TRUE(midiGen.Play());
    m_system.faults().probeFails = true;
    EXPECT_TRUE(midiGen.MidiAvailable());
    playToEnd(midiGen);
    EXPECT_FALSE(midiGen.MidiAvailable());
}

} // namespace
} // namespace tonvista::midigen
