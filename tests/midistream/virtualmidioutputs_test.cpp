// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/streamopening.h"
#include "tests/support/virtualmidioutputs.h"

#include "tests/midistream/notificationrecorder.h"
#include "tests/midistream/streambytes.h"
#include "utils/reasontext.h"

#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

using testing::NotificationRecorder;
using testing::StreamBytes;
using N = MidiNotification;

// A stream on the virtual device with one buffer prepared: C4 for 50 ticks after a program change.
struct OpenStream {
    // The checks are EXPECT and not ASSERT because a constructor cannot return from a fatal
    // failure. The setup runs in the order the stream needs: open, division, then prepare, since a
    // header that is not prepared is refused by queue(). It stops short of queue() and restart(),
    // so each case decides when the buffer is handed over and when it starts.
    explicit OpenStream(VirtualMidiOutputs& system, int deviceId = -1)
    {
        EXPECT_TRUE(openStreamInto(system, deviceId, &receiver, stream).ok());
        EXPECT_TRUE(stream->setTimeDivision(50).ok());
        header.data = bytes.bytes();
        EXPECT_TRUE(stream->prepareHeader(header).ok());
    }

    // Recorded messages hold the status in the low byte, then the two data bytes: key 48 is 0x30,
    // so the note on arrives as 0x7F3090 and the note off as 0x003090, a note on with velocity 0.
    // The members are destroyed in reverse order, so the stream goes before the receiver it was
    // opened with.
    StreamBytes bytes = StreamBytes().message(0, 0xB0, 121).message(0, 0xC0, 5).noteOn(0, 48).noteOff(50, 48);
    NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    MidiHeader header;
};

// Event times count from the moment the stream starts, not from zero of the virtual clock. Moving
// the clock to 7 first makes the two differ: the events with delta 0 land on 7 and the note off on
// 7 + 50 = 57.
TEST(VirtualMidiOutputs, PlaysEachMessageAtItsTick)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    system.advance(7);
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    ASSERT_TRUE(open.stream->restart().ok());
    EXPECT_TRUE(system.messages().empty()) << "virtual time stands still until advanced";
    // The clock now stands at 7 + 49 = 56, one tick before the note off, so only the controller,
    // program and note on messages are out.
    system.advance(49);
    EXPECT_EQ(system.messages().size(), 3U);
    system.advance(1);
    const std::vector<RecordedMessage> expected{
        {-1, 7, 0x0079B0}, {-1, 7, 0x0005C0}, {-1, 7, 0x7F3090}, {-1, 57, 0x003090}};
    EXPECT_EQ(system.messages(), expected);
    EXPECT_EQ(system.lastTimeDivision(), 50U);
    EXPECT_TRUE(system.soundingNotes().empty());
}

// dispatched() returns the whole history since the stream was opened, so each expected list
// repeats the one before and adds what is new.
TEST(VirtualMidiOutputs, PostsTheFourNotificationsInOrder)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    EXPECT_EQ(open.receiver.dispatched(), (std::vector{N::Open}));
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    ASSERT_TRUE(open.stream->restart().ok());
    // Advancing by 0 plays what is due at the current tick without moving the clock, which
    // separates the position callback from the Done that follows 50 ticks later.
    system.advance(0);
    EXPECT_EQ(open.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback}))
        << "the callback event has been played, the buffer not yet";
    system.advance(50);
    ASSERT_EQ(open.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done}));
    EXPECT_EQ(open.receiver.headers.back(), &open.header);
    EXPECT_FALSE(open.stream->hasQueuedBuffer());
    // This order matters: a header can be unprepared only after its buffer has come back, and
    // close() refuses a stream that still holds one.
    ASSERT_TRUE(open.stream->unprepareHeader(open.header).ok());
    ASSERT_TRUE(open.stream->close().ok());
    EXPECT_EQ(open.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done, N::Close}));
    EXPECT_EQ(system.openStreamCount(), 1) << "the stream object still exists";
    open.stream.reset();
    EXPECT_EQ(system.openStreamCount(), 0);
}

TEST(VirtualMidiOutputs, WaitsForRestartBeforePlayingAQueuedBuffer)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    // Time that passes while the buffer is merely queued is not taken from the piece: it starts at
    // 100 and its note off falls on 100 + 50 = 150.
    system.advance(100);
    EXPECT_TRUE(system.messages().empty());
    ASSERT_TRUE(open.stream->restart().ok());
    system.runUntilIdle();
    EXPECT_EQ(system.messages().front().tick, 100U);
    EXPECT_EQ(system.messages().back().tick, 150U);
}

TEST(VirtualMidiOutputs, RequeuedBufferPlaysAgainOnAStartedStream)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    // Here restart() comes before queue(), the reverse of the other cases, so queue() itself has
    // to set the buffer going.
    ASSERT_TRUE(open.stream->restart().ok());
    ASSERT_TRUE(open.stream->queue(open.header).ok()) << "a started stream plays what is queued";
    system.runUntilIdle();
    ASSERT_EQ(open.receiver.dispatched().back(), N::Done);
    // The header stays prepared after Done and can be queued again as it is.
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    ASSERT_TRUE(open.stream->restart().ok()) << "restarting a started stream changes nothing";
    system.runUntilIdle();
    EXPECT_EQ(open.receiver.dispatched(),
              (std::vector{N::Open, N::PositionCallback, N::Done, N::PositionCallback, N::Done}));
    // Two passes of four messages make 8. A further restart() that played the buffer once more
    // would show up as extra messages here. Index 4 opens the second pass and index 7 is its note
    // off, at 50 + 50 = 100.
    ASSERT_EQ(system.messages().size(), 8U);
    EXPECT_EQ(system.messages()[4].tick, 50U) << "the second pass starts where the first ended";
    EXPECT_EQ(system.messages()[7].tick, 100U);
}

TEST(VirtualMidiOutputs, StopReturnsTheBufferAndEndsEveryNote)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    ASSERT_TRUE(open.stream->restart().ok());
    // Tick 10 lies inside the note, which lasts from 0 to 50, so stop() has both a sounding note
    // to end and an unfinished buffer to return.
    system.advance(10);
    ASSERT_EQ(system.soundingNotes(), (std::vector<SoundingNote>{{-1, 0, 48}}));
    ASSERT_TRUE(open.stream->stop().ok());
    EXPECT_TRUE(system.soundingNotes().empty());
    EXPECT_FALSE(system.isBusy()) << "nothing is left scheduled";
    EXPECT_EQ(open.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done}));
    EXPECT_EQ(open.receiver.headers.back(), &open.header);
    // 0xBF is a control change on the last channel and 0x7B is controller 123, all notes off. The
    // tick is 10, so stop() sends it at once and does not wait for the end of the piece.
    EXPECT_EQ(system.messages().back(), (RecordedMessage{-1, 10, 0x007BBF})) << "all notes off on channel 16";

    ASSERT_TRUE(open.stream->stop().ok()) << "a stopped stream stops again";
    EXPECT_EQ(open.receiver.dispatched().size(), 3U) << "no second Done without a buffer";
    ASSERT_TRUE(open.stream->close().ok());
}

TEST(VirtualMidiOutputs, ResetReturnsTheBufferAndResetsTheControllers)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    ASSERT_TRUE(open.stream->restart().ok());
    system.advance(1);
    // The three messages played at tick 0 are dropped, so that the count and the indexes below
    // cover only what reset() sends.
    system.clearMessages();
    ASSERT_TRUE(open.stream->reset().ok());
    EXPECT_EQ(open.receiver.dispatched().back(), N::Done);
    // Three controllers on 16 channels make 48 messages, sent channel by channel: 0x40 (sustain)
    // and then 0x7B on channel 1 are indexes 0 and 1, and 0x79 on channel 16 is index 47.
    ASSERT_EQ(system.messages().size(), 48U) << "sustain off, all notes off and reset all controllers on 16 channels";
    EXPECT_EQ(system.messages()[0].message, 0x0040B0U);
    EXPECT_EQ(system.messages()[1].message, 0x007BB0U);
    EXPECT_EQ(system.messages()[47].message, 0x0079BFU);
}

TEST(VirtualMidiOutputs, RefusesOperationsOutOfOrder)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    // This header points at the same bytes as the prepared one, yet it is refused: preparation
    // belongs to the header and not to its data.
    MidiHeader unprepared{open.bytes.bytes()};
    EXPECT_EQ(open.stream->queue(unprepared).reason(), MidiError::Unprepared);
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    // The stream was never started, so StillPlaying also covers a buffer that is only queued. The
    // same state blocks unpreparing and closing until stop() gives the buffer back.
    EXPECT_EQ(open.stream->queue(open.header).reason(), MidiError::StillPlaying);
    EXPECT_EQ(open.stream->unprepareHeader(open.header).reason(), MidiError::StillPlaying);
    EXPECT_EQ(open.stream->close().reason(), MidiError::StillPlaying);
    ASSERT_TRUE(open.stream->stop().ok());
    EXPECT_TRUE(open.stream->unprepareHeader(open.header).ok());
    EXPECT_EQ(open.stream->queue(open.header).reason(), MidiError::Unprepared) << "unprepared again";
    ASSERT_TRUE(open.stream->close().ok());

    // The stream object outlives its close(), and from then on each operation answers
    // InvalidHandle, a second close() included.
    EXPECT_EQ(open.stream->close().reason(), MidiError::InvalidHandle);
    EXPECT_EQ(open.stream->restart().reason(), MidiError::InvalidHandle);
    EXPECT_EQ(open.stream->stop().reason(), MidiError::InvalidHandle);
    EXPECT_EQ(open.stream->reset().reason(), MidiError::InvalidHandle);
    EXPECT_EQ(open.stream->setTimeDivision(50).reason(), MidiError::InvalidHandle);
    EXPECT_EQ(open.stream->prepareHeader(open.header).reason(), MidiError::InvalidHandle);
    // Refused operations post nothing. Done comes from stop(), without a PositionCallback before
    // it because no event was played.
    EXPECT_EQ(open.receiver.dispatched(), (std::vector{N::Open, N::Done, N::Close}));
}

TEST(VirtualMidiOutputs, RefusesBuffersAndDivisionsItCannotPlay)
{
    VirtualMidiOutputs system;
    OpenStream open(system);
    // An event takes 12 bytes, so 13 is one whole event and a stray byte. The vector is a named
    // local because the span in the table only refers to it.
    const std::vector<std::uint8_t> thirteen(13, 0);
    struct Case {
        const char* what;
        std::span<const std::uint8_t> data;
    } const cases[] = {{"empty", {}}, {"not a multiple of 12 bytes", thirteen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MidiHeader header{c.data};
        EXPECT_EQ(open.stream->prepareHeader(header).reason(), MidiError::InvalidParameter);
    }
    EXPECT_EQ(open.stream->setTimeDivision(0).reason(), MidiError::InvalidParameter);
    // 0x8000 is the first value with bit 15 set, and 0x7FFF below is the largest division
    // accepted, so the two checks pin both sides of the limit.
    EXPECT_EQ(open.stream->setTimeDivision(0x8000).reason(), MidiError::InvalidParameter) << "SMPTE time is not played";
    EXPECT_TRUE(open.stream->setTimeDivision(0x7FFF).ok());
}

TEST(VirtualMidiOutputs, InjectedFaultsFailTheirOperationOnly)
{
    struct Case {
        const char* what;
        // A pointer to member lets each row name the one flag it sets, and the checks below
        // compare against it to learn which operation should fail.
        bool VirtualMidiFaults::*fault;
    } const cases[] = {
        {"time division", &VirtualMidiFaults::timeDivisionFails},
        {"prepare", &VirtualMidiFaults::prepareFails},
        {"queue", &VirtualMidiFaults::queueFails},
        {"restart", &VirtualMidiFaults::restartFails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each fault gets a system of its own, so neither the flag nor recorded messages carry
        // over to the next row.
        VirtualMidiOutputs system;
        system.faults().*c.fault = true;
        NotificationRecorder receiver;
        std::unique_ptr<MidiStream> stream;
        ASSERT_TRUE(openStreamInto(system, -1, &receiver, stream).ok());
        const std::vector<std::uint8_t> bytes = StreamBytes().noteOn(0, 60).noteOff(10, 60).bytes();
        MidiHeader header{bytes};
        // All four operations run whatever the earlier ones returned, and their results are judged
        // afterwards. Stopping at the first failure would hide whether the others still work.
        const MidiStatus division = stream->setTimeDivision(50);
        const MidiStatus prepare = stream->prepareHeader(header);
        const MidiStatus queue = stream->queue(header);
        const MidiStatus restart = stream->restart();
        EXPECT_EQ(division.ok(), c.fault != &VirtualMidiFaults::timeDivisionFails);
        EXPECT_EQ(prepare.ok(), c.fault != &VirtualMidiFaults::prepareFails);
        // A failed prepare is the one fault that shows in a second operation: the header stays
        // unprepared, so queue() refuses it for that reason and not because of an injected fault.
        if (c.fault == &VirtualMidiFaults::prepareFails)
            EXPECT_EQ(queue.reason(), MidiError::Unprepared);
        else
            EXPECT_EQ(queue.ok(), c.fault != &VirtualMidiFaults::queueFails);
        EXPECT_EQ(restart.ok(), c.fault != &VirtualMidiFaults::restartFails);
        system.runUntilIdle();
        // Only a failed division leaves the rest of the chain whole, so the notes still play. With
        // any of the other three faults the buffer is never prepared, queued or started, and
        // nothing is sent.
        EXPECT_EQ(system.messages().empty(), c.fault != &VirtualMidiFaults::timeDivisionFails);
        (void)stream->stop();
        (void)stream->unprepareHeader(header);
        // The buffer is stopped and unprepared first because close() refuses a stream that still
        // holds one. Those two results are ignored, since with some faults there is nothing to
        // give back.
        EXPECT_TRUE(stream->close().ok()) << "a stream whose set-up failed still closes";
    }
}

TEST(VirtualMidiOutputs, OpenAndProbeAnswerForEachDevice)
{
    VirtualMidiOutputs system(2);
    NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    // The count leaves out device -1: with 2 devices the valid numbers are -1, 0 and 1, and both 2
    // and -2 are out of range.
    EXPECT_EQ(system.outputDeviceCount(), 2);
    EXPECT_TRUE(system.probe(-1).ok());
    EXPECT_TRUE(system.probe(1).ok());
    EXPECT_EQ(system.probe(2).reason(), MidiError::BadDeviceId);
    EXPECT_EQ(system.probe(-2).reason(), MidiError::BadDeviceId);
    EXPECT_EQ(openStreamInto(system, 2, &receiver, stream).reason(), MidiError::BadDeviceId);
    EXPECT_EQ(openStreamInto(system, 0, nullptr, stream).reason(), MidiError::InvalidParameter);
    EXPECT_FALSE(system.availability(2).ok());
    system.faults().probeFails = true;
    // Device 0 exists, so an injected fault answers NotAvailable, while a number outside the range
    // answers BadDeviceId.
    EXPECT_EQ(system.probe(0).reason(), MidiError::NotAvailable);
    system.faults().openFails = true;
    EXPECT_EQ(openStreamInto(system, 0, &receiver, stream).reason(), MidiError::NotAvailable);
    EXPECT_EQ(stream, nullptr);
    EXPECT_TRUE(receiver.dispatched().empty()) << "a failed open posts nothing";
    EXPECT_EQ(system.openStreamCount(), 0);
}

TEST(VirtualMidiOutputs, InstantTimingPlaysTheBufferWhenStarted)
{
    VirtualMidiOutputs system(0, VirtualMidiOutputs::Timing::Instant);
    OpenStream open(system);
    ASSERT_TRUE(open.stream->queue(open.header).ok());
    ASSERT_TRUE(open.stream->restart().ok());
    // Nothing advances the clock here: restart() plays the whole buffer before it returns and
    // moves the time to the last event, at tick 50.
    EXPECT_EQ(system.now(), 50U);
    EXPECT_EQ(system.messages().size(), 4U);
    EXPECT_EQ(open.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done}));
}

TEST(VirtualMidiOutputs, DestroyingAnOpenStreamSilencesItWithoutClose)
{
    VirtualMidiOutputs system;
    auto open = std::make_unique<OpenStream>(system);
    ASSERT_TRUE(open->stream->queue(open->header).ok());
    ASSERT_TRUE(open->stream->restart().ok());
    system.advance(5);
    // Only the stream is destroyed; the receiver stays so that its history can be read. Unlike
    // stop(), the destructor posts no Done for the buffer it drops.
    open->stream.reset();
    EXPECT_TRUE(system.soundingNotes().empty());
    EXPECT_FALSE(system.isBusy());
    EXPECT_EQ(open->receiver.dispatched(), (std::vector{N::Open, N::PositionCallback}));
}

TEST(VirtualMidiOutputs, TwoStreamsPlayTogetherInTimeOrder)
{
    VirtualMidiOutputs system(1);
    OpenStream first(system, -1);
    OpenStream second(system, 0);
    ASSERT_TRUE(first.stream->queue(first.header).ok());
    ASSERT_TRUE(first.stream->restart().ok());
    system.advance(20);
    ASSERT_TRUE(second.stream->queue(second.header).ok());
    ASSERT_TRUE(second.stream->restart().ok());
    system.runUntilIdle();
    std::vector<std::pair<int, std::uint64_t>> order;
    for (const RecordedMessage& message : system.messages())
        order.emplace_back(message.deviceId, message.tick);
    // The first stream plays from 0 to 50 and the second from 20 to 70. The first one's note off
    // at 50 therefore falls between the second one's start and end, which playing one buffer after
    // the other would not give.
    const std::vector<std::pair<int, std::uint64_t>> expected{
        {-1, 0}, {-1, 0}, {-1, 0}, {0, 20}, {0, 20}, {0, 20}, {-1, 50}, {0, 70}};
    EXPECT_EQ(order, expected);
}

// A device that vanishes ends what plays on it, as a vanished ALSA port does; the others play on.
TEST(VirtualMidiOutputs, UnpluggingADeviceEndsThePassPlayingOnIt)
{
    VirtualMidiOutputs system(1);
    OpenStream onPort(system, 0);
    OpenStream onSynth(system, -1);
    for (OpenStream* open : {&onPort, &onSynth}) {
        ASSERT_TRUE(open->stream->queue(open->header).ok());
        ASSERT_TRUE(open->stream->restart().ok());
    }
    system.advance(10);
    ASSERT_EQ(system.soundingNotes(), (std::vector<SoundingNote>{{-1, 0, 48}, {0, 0, 48}}));
    // Messages up to here include those of device 0, so the loop at the end starts from this count
    // and looks only at what was sent after the unplugging.
    const std::size_t played = system.messages().size();

    system.unplug(0);
    EXPECT_EQ(onPort.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done}));
    EXPECT_EQ(onPort.receiver.headers.back(), &onPort.header) << "the buffer is returned";
    EXPECT_FALSE(onPort.stream->hasQueuedBuffer());
    EXPECT_EQ(system.soundingNotes(), (std::vector<SoundingNote>{{-1, 0, 48}})) << "a vanished port sounds nothing";
    EXPECT_EQ(onSynth.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback}));

    // Its stream plays no more and what it sends is lost, but it still finishes and closes.
    EXPECT_EQ(onPort.stream->queue(onPort.header).reason(), MidiError::Failed) << "the started stream cannot play it";
    // A refused buffer is not kept, so the header can be unprepared and the stream closed below.
    EXPECT_FALSE(onPort.stream->hasQueuedBuffer());
    EXPECT_TRUE(onPort.stream->reset().ok());
    EXPECT_TRUE(onPort.stream->stop().ok());
    EXPECT_TRUE(onPort.stream->unprepareHeader(onPort.header).ok());
    EXPECT_TRUE(onPort.stream->close().ok());
    EXPECT_EQ(onPort.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done, N::Close}));

    system.runUntilIdle();
    for (std::size_t index = played; index < system.messages().size(); ++index)
        EXPECT_EQ(system.messages()[index].deviceId, -1) << "nothing reaches the vanished port";
    EXPECT_EQ(system.messages().back(), (RecordedMessage{-1, 50, 0x003090})) << "the other device plays on";
    EXPECT_TRUE(system.soundingNotes().empty());
}

TEST(VirtualMidiOutputs, AnUnpluggedDeviceTakesNoStreamUntilPluggedInAgain)
{
    VirtualMidiOutputs system(2);
    OpenStream waiting(system, 1);
    // Without restart() no pass is running, so unplugging returns nothing: the buffer stays queued
    // until the restart() further down fails.
    ASSERT_TRUE(waiting.stream->queue(waiting.header).ok()) << "queued on a stream not yet started";
    system.unplug(1);
    EXPECT_EQ(waiting.receiver.dispatched(), (std::vector{N::Open})) << "no pass was playing";

    NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    EXPECT_EQ(system.probe(1).reason(), MidiError::BadDeviceId);
    EXPECT_EQ(openStreamInto(system, 1, &receiver, stream).reason(), MidiError::BadDeviceId);
    EXPECT_EQ(stream, nullptr);
    EXPECT_TRUE(receiver.dispatched().empty());
    EXPECT_TRUE(system.deviceName(1).isEmpty());
    EXPECT_TRUE(utils::reasonText(system.availability(1).reason()).contains(QStringLiteral("unplugged"))) << utils::reasonText(system.availability(1).reason()).toStdString();
    EXPECT_TRUE(system.probe(0).ok()) << "the other devices keep their numbers";
    // The unplugged device still counts. If it did not, the numbers of the devices after it would
    // shift.
    EXPECT_EQ(system.outputDeviceCount(), 2);

    system.unplug(1); // again
    system.unplug(2); // no such device
    // Raising the count to 3 brings device 2 into being after it was unplugged as a number without
    // a device. Had that call left a mark, the new device would start out unplugged.
    system.setDeviceCount(3);
    EXPECT_TRUE(system.probe(2).ok()) << "unplugging a number without a device changed nothing";

    system.plugIn(1);
    EXPECT_TRUE(system.probe(1).ok());
    EXPECT_EQ(waiting.stream->restart().reason(), MidiError::Failed) << "the stream that lost the device stays without it";
    // The failed restart() lets go of the buffer, otherwise close() would answer StillPlaying.
    EXPECT_FALSE(waiting.stream->hasQueuedBuffer());
    EXPECT_TRUE(waiting.stream->close().ok());

    OpenStream again(system, 1);
    ASSERT_TRUE(again.stream->queue(again.header).ok());
    ASSERT_TRUE(again.stream->restart().ok());
    system.runUntilIdle();
    EXPECT_EQ(again.receiver.dispatched(), (std::vector{N::Open, N::PositionCallback, N::Done}));
    // Four messages are one pass of the new stream alone, so the buffer that waited on the old
    // stream was never played.
    ASSERT_EQ(system.messages().size(), 4U) << "a new stream on the device plays";
    for (const RecordedMessage& message : system.messages())
        EXPECT_EQ(message.deviceId, 1);
}

TEST(MidiOutputs, InstalledSystemServesTheProcessUntilRemoved)
{
    VirtualMidiOutputs system(3);
    MidiOutputs& before = MidiOutputs::instance();
    {
        // The guard installs the system for this block only, and its destructor puts back what was
        // served before, so the block's end is part of what is tested.
        const ScopedMidiOutputs use(system);
        EXPECT_EQ(&MidiOutputs::instance(), &system);
        EXPECT_EQ(MidiOutputs::instance().outputDeviceCount(), 3);
    }
    EXPECT_EQ(&MidiOutputs::instance(), &before);
}

// A source is a plain function pointer and cannot carry an object with it, so the system it hands
// out lives at namespace scope, where it also outlasts any use through the source.
VirtualMidiOutputs sourcedSystem(2);

MidiOutputs& sourced()
{
    return sourcedSystem;
}

TEST(MidiOutputs, SourceServesWhereNoneAreInstalled)
{
    VirtualMidiOutputs installed(3);
    // setSource() returns the source it replaces. It is kept and put back at the end because the
    // setting belongs to the process and would otherwise reach later cases.
    const MidiOutputs::Source before = MidiOutputs::setSource(sourced);
    EXPECT_EQ(&MidiOutputs::instance(), &sourcedSystem);
    {
        const ScopedMidiOutputs use(installed);
        EXPECT_EQ(&MidiOutputs::instance(), &installed) << "installed outputs go before the source";
    }
    EXPECT_EQ(&MidiOutputs::instance(), &sourcedSystem);
    EXPECT_EQ(MidiOutputs::setSource(nullptr), &sourced);
    // instance() still returns an object when there is neither an installed system nor a source,
    // but that one lacks even device -1, so probing it gives BadDeviceId.
    EXPECT_EQ(MidiOutputs::instance().outputDeviceCount(), 0) << "without a source, outputs without any device";
    EXPECT_EQ(MidiOutputs::instance().probe(-1).reason(), MidiError::BadDeviceId);
    EXPECT_FALSE(MidiOutputs::instance().availability(-1).ok());
    MidiOutputs::setSource(before);
}

} // namespace
} // namespace tonvista::midigen
