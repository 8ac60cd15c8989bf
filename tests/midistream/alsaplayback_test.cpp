// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/properties/midicontrollers.h"
#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/tmidigen.h"
#include "utils/reasontext.h"

#include "tests/midistream/alsadevicenumber.h"
#include "tests/midistream/notificationrecorder.h"
#include "tests/midistream/streambytes.h"
#include "tests/support/alsareceiverprocess.h"
#include "tests/support/seqdevicemodel.h"
#include "tests/support/streamopening.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tonvista::midigen {
namespace {

// A stream to a receiving port of another client, on the model's clock sped up.
class AlsaPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        const utils::Result<std::vector<AlsaPort>> present = listAlsaOutputPorts();
        if (!present)
            GTEST_SKIP() << utils::reasonText(present.reason()).toStdString();
        if (const testing::SeqDeviceModel* model = testing::seqDeviceModel())
            model->setSpeed(64);
        ASSERT_TRUE(receiver.start(port));
        deviceId = testing::deviceNumberOf(port);
        ASSERT_GE(deviceId, 0) << "the receiving port is counted";
    }

    void TearDown() override
    {
        if (const testing::SeqDeviceModel* model = testing::seqDeviceModel()) {
            model->setSpeed(8);
            model->setInputPool(200);
        }
    }

    // Opens a stream to device `device` and starts the header on it, at 50 ticks per quarter note.
    void startStream(int device, MidiHeader& header)
    {
        ASSERT_TRUE(openStreamInto(system, device, &notifications, stream).ok());
        ASSERT_TRUE(stream->setTimeDivision(50).ok());
        ASSERT_TRUE(stream->prepareHeader(header).ok());
        ASSERT_TRUE(stream->queue(header).ok());
        ASSERT_TRUE(stream->restart().ok());
    }

    testing::AlsaReceiver receiver;
    testing::ReceiverPort port;
    int deviceId = -1;
    DefaultMidiOutputs system;
    testing::NotificationRecorder notifications;
    std::unique_ptr<MidiStream> stream;
};

// More events than the kernel's output pool and alsa-lib's buffer hold together: the tail, note
// offs included, still reaches the port, and the stream says it is done.
TEST_F(AlsaPlayback, APieceOfFiveThousandEventsArrivesWholeAndEnds)
{
    constexpr int kNotes = 2500;
    testing::StreamBytes bytes;
    for (int index = 0; index < kNotes; ++index)
        bytes.noteOn(index == 0 ? 0 : 1, static_cast<std::uint8_t>(36 + index % 48)).noteOff(1, static_cast<std::uint8_t>(36 + index % 48));
    MidiHeader header{bytes.bytes()};
    ASSERT_NO_FATAL_FAILURE(startStream(deviceId, header));

    int ons = 0;
    int offs = 0;
    while (ons + offs < 2 * kNotes) {
        testing::ReceivedNote note;
        ASSERT_TRUE(receiver.nextNote(note)) << ons << " notes on and " << offs << " off arrived";
        (note.on ? ons : offs) += 1;
    }
    EXPECT_EQ(ons, kNotes);
    EXPECT_EQ(offs, kNotes);
    EXPECT_TRUE(testing::waitUntil([&] {
        const std::vector<MidiNotification>& seen = notifications.dispatched();
        return !seen.empty() && seen.back() == MidiNotification::Done;
    })) << "the done echo comes back";
    ASSERT_TRUE(stream->close().ok());
}

// An overrun of the stream's input, in which the kernel drops the done echo with the rest, still
// ends the pass. The model's input pool of one cell overruns when the position echo and the done
// echo come at the same tick.
TEST_F(AlsaPlayback, APassEndsWhenAnInputOverrunDropsItsDoneEcho)
{
    const testing::SeqDeviceModel* model = testing::seqDeviceModel();
    if (model == nullptr)
        GTEST_SKIP() << "the kernel's input pool cannot be made to overrun at will";
    model->setInputPool(1);
    const testing::StreamBytes bytes = testing::StreamBytes().noteOn(0, 60).noteOff(0, 60);
    MidiHeader header{bytes.bytes()};
    ASSERT_NO_FATAL_FAILURE(startStream(deviceId, header));
    EXPECT_TRUE(testing::waitUntil([&] {
        const std::vector<MidiNotification>& seen = notifications.dispatched();
        return std::find(seen.begin(), seen.end(), MidiNotification::Done) != seen.end();
    })) << "the pass ends";
    ASSERT_TRUE(stream->close().ok());
}

// Midi Through, which plays into nothing unless something is connected to it, comes last; ports
// marked inactive (the unused group ports of MIDI 2.0 devices) are not offered.
TEST_F(AlsaPlayback, ListsMidiThroughLastAndNoInactivePort)
{
    const std::vector<AlsaPort> ports = listAlsaOutputPorts().valueOr({});
    ASSERT_FALSE(ports.empty());
    const auto through = std::find_if(ports.begin(), ports.end(), [](const AlsaPort& p) { return p.client == 14; });
    EXPECT_EQ(std::count_if(through, ports.end(), [](const AlsaPort& p) { return p.client != 14; }), 0)
        << "nothing follows Midi Through";
    if (testing::seqDeviceModel() != nullptr) {
        EXPECT_EQ(ports.front().client, testing::kModelSynthClient);
        EXPECT_EQ(through, ports.end() - 1);
        for (const AlsaPort& listed : ports)
            EXPECT_FALSE(listed.client == testing::kModelSynthClient && listed.port == 1) << "the inactive port";
    }
}

// The number chosen from a listing opens the port listed, even when a port before it has gone since.
TEST_F(AlsaPlayback, OpensThePortItsListingNamed)
{
    if (testing::seqDeviceModel() == nullptr)
        GTEST_SKIP() << "ports of the kernel's clients cannot be removed at will";
    testing::ReceiverPort extra;
    ASSERT_TRUE(receiver.createPort("extra", extra));
    const int chosen = static_cast<int>(system.outputDeviceNames().indexOf(QStringLiteral("Model Synth:extra")));
    ASSERT_GE(chosen, 1);
    ASSERT_TRUE(receiver.deletePort(port)); // the port listed before it
    const testing::StreamBytes bytes = testing::StreamBytes().noteOn(0, 60).noteOff(10, 60);
    MidiHeader header{bytes.bytes()};
    ASSERT_NO_FATAL_FAILURE(startStream(chosen, header));
    EXPECT_TRUE(receiver.awaitNoteOn(extra, 60));
    EXPECT_TRUE(testing::waitUntil([&] { return notifications.dispatched().back() == MidiNotification::Done; }));
    ASSERT_TRUE(stream->close().ok());
}

// The stream subscribes to its port while it is open, so that hardware ports open their device.
TEST_F(AlsaPlayback, SubscribesToItsPortWhileOpen)
{
    ASSERT_TRUE(openStreamInto(system, deviceId, &notifications, stream).ok());
    EXPECT_TRUE(receiver.awaitSubscription(port, true));
    ASSERT_TRUE(stream->close().ok());
    stream.reset();
    EXPECT_TRUE(receiver.awaitSubscription(port, false));
}

// Stopped in the middle of a piece, the stream ends the notes that sound and reports the end.
TEST_F(AlsaPlayback, StopsMidPieceWithItsNotesEnded)
{
    TMidiGen::forgetMidiOwner();
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.SetDevice(deviceId));
    midiGen.setDuration(30'000); // long enough that only the stop ends it soon
    ASSERT_TRUE(midiGen.PlayString("C4,E4,G4"));
    ASSERT_TRUE(receiver.awaitNoteOn(port, 48));
    ASSERT_TRUE(testing::waitUntil([&] { return midiGen.readyForRequest(); }));
    midiGen.Stop();
    EXPECT_TRUE(receiver.awaitController(port, kAllNotesOff));
    EXPECT_TRUE(testing::waitUntilEnded(midiGen));
    EXPECT_FALSE(midiGen.IsPlaying());
}

} // namespace
} // namespace tonvista::midigen
