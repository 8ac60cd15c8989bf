// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synthesizer end to end: a private PulseAudio server with a null sink, the arpeggio
// played through the stream layer, the sink recorded with parec, the onsets found in the recording.
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/stream/synth/embeddedsynth.h"

#include "tests/support/installedsoundfont.h"
#include "tests/midistream/notificationrecorder.h"
#include "tests/support/privatepulseaudio.h"
#include "tests/midistream/streambytes.h"
#include "tests/support/streamopening.h"
#include "tests/support/waituntil.h"
#include "tests/support/wavfile.h"
#include "utils/reasontext.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace tonvista::midigen {
namespace {

using testing::onsetSeconds;
using testing::PrivatePulseAudio;
using testing::StreamBytes;
using testing::WavFile;

// Opens a stream on the synthesizer and starts the header on it at 50 ticks per quarter note.
void startOnSynthesizer(MidiOutputs& system, testing::NotificationRecorder& receiver, std::unique_ptr<MidiStream>& stream,
                        MidiHeader& header)
{
    ASSERT_TRUE(openStreamInto(system, -1, &receiver, stream).ok());
    ASSERT_TRUE(stream->setTimeDivision(50).ok());
    ASSERT_TRUE(stream->prepareHeader(header).ok());
    ASSERT_TRUE(stream->queue(header).ok());
    ASSERT_TRUE(stream->restart().ok());
}

TEST(EmbeddedSynthesizer, PlaysTheArpeggioOnTheTickThroughPulseAudio)
{
    if (!testing::soundFontInstalled())
        GTEST_SKIP() << testing::kNoSoundFont;
    PrivatePulseAudio pulse;
    QString why;
    if (!pulse.start(&why))
        GTEST_SKIP() << why.toStdString();

    const QString recording = pulse.runtimeDirectory() + QStringLiteral("/recording.wav");
    QProcess parec;
    ASSERT_TRUE(pulse.startRecording(parec, recording));

    // The synthesizer of this process plays into the private server, with the larger buffer that a
    // busy machine needs.
    pulse.useInThisProcess();
    qputenv("TONVISTA_AUDIO_DRIVER", "pulseaudio");
    qputenv("TONVISTA_PERIOD_SIZE", "1024");
    DefaultMidiOutputs system;
    system.startLoading();
    // With a SoundFont and the server running, nothing stands in the synthesizer's way.
    ASSERT_TRUE(system.probe(-1).ok()) << utils::reasonText(system.availability(-1).reason()).toStdString();

    StreamBytes bytes;
    bytes.message(0, 0xB0, 121).message(0, 0xC0, 0);
    bytes.noteOn(0, 60).noteOff(10, 60).noteOn(10, 64).noteOff(10, 64).noteOn(10, 67).noteOff(10, 67);
    testing::NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    MidiHeader header{bytes.bytes()};
    ASSERT_NO_FATAL_FAILURE(startOnSynthesizer(system, receiver, stream, header));
    EXPECT_TRUE(testing::waitUntil([&receiver] { return receiver.dispatched().size() >= 3; }));
    EXPECT_EQ(receiver.notifications,
              (std::vector{MidiNotification::Open, MidiNotification::PositionCallback, MidiNotification::Done}));
    QThread::msleep(700); // the last note rings out into the recording
    ASSERT_TRUE(stream->unprepareHeader(header).ok());
    ASSERT_TRUE(stream->close().ok());
    stream.reset();

    ASSERT_TRUE(PrivatePulseAudio::stopRecording(parec));
    const WavFile wav = WavFile::read(recording);
    ASSERT_TRUE(wav.opened) << "parec wrote no recording";
    EXPECT_GT(wav.peak(), 1000) << "the notes are heard";
    const std::vector<double> onsets = onsetSeconds(recording);
    ASSERT_EQ(onsets.size(), 3U) << "three notes heard";
    EXPECT_NEAR(onsets[1] - onsets[0], 0.2, 0.03);
    EXPECT_NEAR(onsets[2] - onsets[1], 0.2, 0.03);
}

// A sound server that dies or freezes under a stream: the pass comes back done, no later pass
// starts, and the synthesizer says why it cannot sound until a retry finds a server again.
TEST(EmbeddedSynthesizer, AStreamEndsWhenItsSoundServerDiesOrFreezes)
{
    if (!testing::soundFontInstalled())
        GTEST_SKIP() << testing::kNoSoundFont;
    qputenv("TONVISTA_AUDIO_DRIVER", "pulseaudio");
    qputenv("TONVISTA_PERIOD_SIZE", "1024");
    DefaultMidiOutputs system;
    for (const int fault : {SIGKILL, SIGSTOP}) {
        SCOPED_TRACE(fault);
        PrivatePulseAudio pulse;
        QString why;
        if (!pulse.start(&why))
            GTEST_SKIP() << why.toStdString();
        pulse.useInThisProcess();
        QThread::msleep(EmbeddedSynth::kRetryInterval.count()); // the round before's failure may be retried
        ASSERT_TRUE(system.probe(-1).ok()) << utils::reasonText(system.availability(-1).reason()).toStdString();

        StreamBytes bytes;
        bytes.noteOn(0, 60).noteOff(6000, 60); // a minute
        testing::NotificationRecorder receiver;
        std::unique_ptr<MidiStream> stream;
        MidiHeader header{bytes.bytes()};
        ASSERT_NO_FATAL_FAILURE(startOnSynthesizer(system, receiver, stream, header));
        ASSERT_TRUE(testing::waitUntil([&receiver] { return receiver.dispatched().size() >= 2; }));
        pulse.sendSignal(fault);
        // Lost after 2 s without sound; the guard is only against a hang.
        ASSERT_TRUE(testing::waitUntil([&receiver] { return receiver.dispatched().size() >= 3; },
                                       std::chrono::seconds(30)));
        EXPECT_EQ(receiver.notifications,
                  (std::vector{MidiNotification::Open, MidiNotification::PositionCallback, MidiNotification::Done}));
        EXPECT_FALSE(stream->queue(header).ok()) << "no pass starts on a lost output";
        EXPECT_TRUE(utils::reasonText(system.availability(-1).reason()).contains(QStringLiteral("stopped answering")))
            << utils::reasonText(system.availability(-1).reason()).toStdString();
        (void)stream->unprepareHeader(header);
        ASSERT_TRUE(stream->close().ok());
        stream.reset();
    }
}

} // namespace
} // namespace tonvista::midigen
