// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaeventtranslation.h"
#include "midigen/stream/alsa/alsaopenerror.h"
#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/tmidigen.h"
#include "utils/reasontext.h"

#include "tests/support/alsareceiverprocess.h"
#include "tests/support/seqdevicemodel.h"
#include "tests/midistream/alsadevicenumber.h"
#include "tests/midistream/notificationrecorder.h"
#include "tests/midistream/streambytes.h"
#include "tests/support/streamopening.h"
#include "tests/support/waituntil.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <memory>

namespace tonvista::midigen {
namespace {

// Checks MIDI output through the ALSA sequencer, from single events up to whole pieces. The first
// tests need no sequencer: they translate packed MIDI words into events, recognise the
// announcement that a port is gone and compare the wording of open errors. The fixture then starts
// a receiver in another process and looks up its device number, which the last tests play to, once
// through a bare stream and once through TMidiGen. A stream is opened, given its time division and
// a prepared, queued header, and then restarted to play.
TEST(AlsaEventTranslation, GivesEachChannelMessageItsSequencerEvent)
{
    // The word's low byte is the MIDI status, and the data bytes follow above it. 0x00403C82 has
    // status 0x82, a note off on channel 2, then 0x3C = 60 and 0x40 = 64. A pitch bend joins two
    // 7-bit halves, low half first, and is centred on 0: 0x004123E6 gives 0x41 * 128 + 0x23 =
    // 8355, less 8192 = 163.
    struct Case {
        std::uint32_t word;
        snd_seq_event_type_t type;
        int channel;
        // Stays 0 for program change, channel pressure and pitch bend, whose single number goes
        // into the value.
        int first;  // note or controller parameter
        int second; // velocity or value
    } const cases[] = {
        {0x400079BB, SND_SEQ_EVENT_CONTROLLER, 11, 121, 0}, // the callback flag is not part of it
        {0x007F3C90, SND_SEQ_EVENT_NOTEON, 0, 60, 127},
        {0x00003C99, SND_SEQ_EVENT_NOTEON, 9, 60, 0}, // a note off as the buffer has it
        {0x00403C82, SND_SEQ_EVENT_NOTEOFF, 2, 60, 64},
        {0x00203CA3, SND_SEQ_EVENT_KEYPRESS, 3, 60, 32},
        {0x00007FC4, SND_SEQ_EVENT_PGMCHANGE, 4, 0, 127},
        {0x000050D5, SND_SEQ_EVENT_CHANPRESS, 5, 0, 80},
        {0x004123E6, SND_SEQ_EVENT_PITCHBEND, 6, 0, 8355 - 8192},
        {0x000000EF, SND_SEQ_EVENT_PITCHBEND, 15, 0, -8192},
        {0x007F7FE0, SND_SEQ_EVENT_PITCHBEND, 0, 0, 8191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::optional<snd_seq_event_t> event = alsaEventFor({0, 0, c.word}, 3, 1234);
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->type, c.type);
        EXPECT_EQ(event->queue, 3);
        EXPECT_EQ(event->time.tick, 1234U);
        // Ticks and absolute time are both the zero setting of their bits, so the masks check
        // those bits alone and leave other flags free.
        EXPECT_EQ(event->flags & SND_SEQ_TIME_STAMP_MASK, SND_SEQ_TIME_STAMP_TICK);
        EXPECT_EQ(event->flags & SND_SEQ_TIME_MODE_MASK, SND_SEQ_TIME_MODE_ABS);
        // The event's data is a union, so the type decides which member may be read; key pressure
        // counts as a note type.
        if (snd_seq_ev_is_note_type(&*event)) {
            EXPECT_EQ(event->data.note.channel, c.channel);
            EXPECT_EQ(event->data.note.note, c.first);
            EXPECT_EQ(event->data.note.velocity, c.second);
        } else {
            EXPECT_EQ(event->data.control.channel, c.channel);
            EXPECT_EQ(static_cast<int>(event->data.control.param), c.first);
            EXPECT_EQ(event->data.control.value, c.second);
        }
    }
}

TEST(AlsaEventTranslation, LeavesOutWhatIsNoChannelMessage)
{
    // Four of these words have a low byte below 0x80, which is no status byte. The status 0xF0
    // begins a system message, which has no channel.
    for (const std::uint32_t word : {0x00000000U, 0x0000F0F0U, 0x01000000U, 0x0200003CU, 0x00000070U}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(alsaEventFor({0, 0, word}, 0, 0).has_value());
    }
}

TEST(AlsaEventTranslation, RoutesAndSendsDirect)
{
    snd_seq_event_t event = *alsaEventFor({0, 0, 0x007F3C90}, 1, 10);
    setAlsaRoute(event, 2, 128, 5);
    EXPECT_EQ(event.source.port, 2);
    EXPECT_EQ(event.dest.client, 128);
    EXPECT_EQ(event.dest.port, 5);
    // The event was made for queue 1, so this shows that sending direct replaces the queue it had.
    setAlsaDirect(event);
    EXPECT_TRUE(snd_seq_ev_is_direct(&event));
}

TEST(AlsaEventTranslation, KnowsWhenTheSystemAnnouncesThatAPortIsGone)
{
    constexpr int kClient = 130;
    constexpr int kPort = 2;
    // An exit counts only when it comes from 0:1, the system's announce port, and names the
    // watched address. For a client's exit the client alone decides: that row carries port 0 and
    // still means that port 2 is gone.
    struct Case {
        const char* what;
        snd_seq_event_type_t type;
        int sourceClient;
        int sourcePort;
        int client; // of the address the event carries
        int port;
        bool gone;
    } const cases[] = {
        {"the port's exit", SND_SEQ_EVENT_PORT_EXIT, 0, 1, kClient, kPort, true},
        {"its client's exit", SND_SEQ_EVENT_CLIENT_EXIT, 0, 1, kClient, 0, true},
        {"another port of the client", SND_SEQ_EVENT_PORT_EXIT, 0, 1, kClient, kPort + 1, false},
        {"the same port number of another client", SND_SEQ_EVENT_PORT_EXIT, 0, 1, kClient + 1, kPort, false},
        {"another client's exit", SND_SEQ_EVENT_CLIENT_EXIT, 0, 1, kClient + 1, 0, false},
        {"the port's start", SND_SEQ_EVENT_PORT_START, 0, 1, kClient, kPort, false},
        {"a change of the port", SND_SEQ_EVENT_PORT_CHANGE, 0, 1, kClient, kPort, false},
        {"its client's start", SND_SEQ_EVENT_CLIENT_START, 0, 1, kClient, 0, false},
        {"an exit sent by another client", SND_SEQ_EVENT_PORT_EXIT, 129, 0, kClient, kPort, false},
        {"an exit from the system timer port", SND_SEQ_EVENT_PORT_EXIT, 0, 0, kClient, kPort, false},
        {"a note whose bytes read as the address", SND_SEQ_EVENT_NOTEON, 0, 1, kClient, kPort, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snd_seq_event_t event{};
        event.type = c.type;
        event.source.client = static_cast<unsigned char>(c.sourceClient);
        event.source.port = static_cast<unsigned char>(c.sourcePort);
        // The address shares its bytes with a note's channel and key, so the note row reads as
        // 130:2 as well, and only the type tells them apart.
        event.data.addr.client = static_cast<unsigned char>(c.client);
        event.data.addr.port = static_cast<unsigned char>(c.port);
        EXPECT_EQ(announcesPortGone(event, kClient, kPort), c.gone);
    }
}

// Each failure to open the sequencer names its own cure, in English and, once installed, in Dutch.
TEST(AlsaDevice, AnOpenErrorNamesItsCure)
{
    struct Case {
        int error;
        AlsaUse use;
        const char* english; // a part of the message
        const char* dutch;
        bool moduleNamed; // whether it says to load snd-seq
    } const cases[] = {
        {-ENOENT, AlsaUse::Output, "load the kernel module snd-seq (/dev/snd/seq), or play on the embedded synthesizer",
         "laad de kernelmodule snd-seq (/dev/snd/seq), of speel op de ingebouwde synthesizer", true},
        {-ENOENT, AlsaUse::Input, "load the kernel module snd-seq (/dev/snd/seq).", "laad de kernelmodule snd-seq", true},
        {-EACCES, AlsaUse::Output, "add your user to the group \"audio\" and log in again",
         "voeg uw gebruiker toe aan de groep \"audio\"", false},
        {-EPERM, AlsaUse::Input, "add your user to the group \"audio\"", "groep \"audio\"", false},
        {-EBUSY, AlsaUse::Output, "close a program that uses MIDI and try again", "sluit een programma dat MIDI gebruikt",
         false},
        {-ENOMEM, AlsaUse::Input, "The ALSA sequencer cannot be opened (", "De ALSA-sequencer kan niet worden geopend (",
         false},
    };
    // The message is made anew under each language, so the translation has to be installed before
    // the inner loop asks for it.
    for (const bool dutch : {false, true}) {
        installAlsaTranslation(dutch);
        for (const Case& c : cases) {
            const QString message = utils::reasonText(alsaSequencerError(c.error, c.use));
            SCOPED_TRACE(message.toStdString());
            EXPECT_TRUE(message.contains(QString::fromUtf8(dutch ? c.dutch : c.english)));
            // Checks both directions: advice to load the module where it would not help fails too.
            EXPECT_EQ(message.contains(QStringLiteral("snd-seq")), c.moduleNamed);
        }
    }
    // Later tests in this process get English messages again.
    installAlsaTranslation(false);
}

// A receiving port of another process, counted among the devices.
class AlsaDeviceToAPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a usable sequencer the listing fails, and the tests are skipped instead of
        // failing.
        const utils::Result<std::vector<AlsaPort>> present = listAlsaOutputPorts();
        if (!present)
            GTEST_SKIP() << utils::reasonText(present.reason()).toStdString();
        ASSERT_TRUE(receiver.start(port));
        // The number is the port's index in a listing taken now, so the receiver has to be started
        // first.
        deviceId = testing::deviceNumberOf(port);
        ASSERT_GE(deviceId, 0) << "the receiving port is counted";
    }

    testing::AlsaReceiver receiver;
    testing::ReceiverPort port;
    int deviceId = -1;
};

// The receiving port gets the notes at their ticks.
TEST_F(AlsaDeviceToAPort, PlaysABufferToAPortAtItsTicks)
{
    DefaultMidiOutputs system;
    // On the model the receiver's port bears the name of the model's synth.
    EXPECT_EQ(system.deviceName(deviceId), testing::seqDeviceModel() != nullptr
                                               ? QStringLiteral("Model Synth:Model Synth MIDI 1")
                                               : QStringLiteral("Tonvista test receiver:in"));

    // Declared before the stream, so it is destroyed after the stream that holds its address.
    testing::NotificationRecorder notifications;
    std::unique_ptr<MidiStream> stream;
    ASSERT_TRUE(openStreamInto(system, deviceId, &notifications, stream).ok());
    ASSERT_TRUE(stream->setTimeDivision(50).ok());
    // The first argument is the distance from the event before: 0, 20, 20 and 0 put the events at
    // ticks 0, 20, 40 and 40.
    const testing::StreamBytes bytes = testing::StreamBytes().noteOn(0, 60).noteOn(20, 64).noteOff(20, 60).noteOff(0, 64);
    MidiHeader header{bytes.bytes()};
    ASSERT_TRUE(stream->prepareHeader(header).ok());
    ASSERT_TRUE(stream->queue(header).ok());
    ASSERT_TRUE(stream->restart().ok());

    std::vector<std::pair<int, unsigned int>> notes; // key, tick
    while (notes.size() < 4) {
        testing::ReceivedNote note;
        ASSERT_TRUE(receiver.nextNote(note));
        notes.emplace_back(note.key, note.tick);
    }
    EXPECT_EQ(notes[0].first, 60);
    EXPECT_EQ(notes[1].first, 64);
    // Ticks are compared with the first note's, so the test does not depend on the tick at which
    // playing began.
    EXPECT_EQ(notes[1].second - notes[0].second, 20U);
    EXPECT_EQ(notes[2].second - notes[0].second, 40U);
    // The last notification may come after the last note, so the list is compared once three have
    // arrived.
    EXPECT_TRUE(testing::waitUntil([&] { return notifications.dispatched().size() >= 3; }));
    EXPECT_EQ(notifications.notifications,
              (std::vector{MidiNotification::Open, MidiNotification::PositionCallback, MidiNotification::Done}));
    ASSERT_TRUE(stream->close().ok());
}

// A Loops 0 piece on a port whose program deletes it: the stream ends, and a request on a port
// that is there plays.
TEST_F(AlsaDeviceToAPort, ALoopingPieceEndsWhenItsPortVanishes)
{
    TMidiGen::forgetMidiOwner();
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.SetDevice(deviceId));
    midiGen.setLoops(0);
    midiGen.setDuration(30'000); // five minutes a pass: only the port's end ends it soon
    ASSERT_TRUE(midiGen.PlayString("C4,E4,G4"));
    // C4 in the string sounds as key 48. Waiting for it makes sure that the piece is playing when
    // its port is deleted.
    ASSERT_TRUE(receiver.awaitNoteOn(port, 48));
    ASSERT_TRUE(receiver.deletePort(port));
    EXPECT_TRUE(testing::waitUntilEnded(midiGen));
    EXPECT_FALSE(midiGen.IsPlaying()) << "the stream ends with its port";
    EXPECT_TRUE(midiGen.readyForRequest());

    testing::ReceiverPort again;
    ASSERT_TRUE(receiver.createPort("again", again));
    // A new listing, as the window's menu or the devices command takes.
    (void)MidiOutputs::instance().outputDeviceNames();
    // The deleted port may have shifted the numbers, so the new port's number is looked up and the
    // old one is not used again.
    const int nextDeviceId = testing::deviceNumberOf(again);
    ASSERT_GE(nextDeviceId, 0);
    // One short pass, so this piece ends by itself while its port stays.
    midiGen.setLoops(1);
    midiGen.setDuration(10);
    ASSERT_TRUE(midiGen.SetDevice(nextDeviceId));
    ASSERT_TRUE(midiGen.PlayNote(60));
    ASSERT_TRUE(receiver.awaitNoteOn(again, 60));
    EXPECT_TRUE(testing::waitUntilEnded(midiGen));
    EXPECT_FALSE(midiGen.IsPlaying()) << "the next piece plays to its end";
}

} // namespace
} // namespace tonvista::midigen
