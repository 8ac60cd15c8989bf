// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synthesizer's threads at work without a sound server: FluidSynth's file audio driver
// renders on a thread of its own at the pace of real time, so the loader thread, the sequencer's
// callbacks on the render thread and the stream state machine on the caller's thread all run as they
// do live. Built for ThreadSanitizer too (build-tsan), where these are the cases that prove the
// locking; each case loads this process's one synthesizer, as CTest runs them in processes of their own.
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/stream/synth/embeddedsynth.h"
#include "midigen/tmidigen.h"

#include "tests/support/installedsoundfont.h"
#include "tests/midistream/notificationrecorder.h"
#include "tests/midistream/streambytes.h"
#include "tests/support/streamopening.h"
#include "tests/support/synthsilence.h"
#include "tests/support/waituntil.h"
#include "utils/reasontext.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tonvista::midigen {
namespace {

using testing::NotificationRecorder;
using testing::StreamBytes;

// The file driver writes its rendering into the working directory: a temporary one of this case.
class SynthThreads : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testing::soundFontInstalled())
            GTEST_SKIP() << testing::kNoSoundFont;
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        qputenv("TONVISTA_AUDIO_DRIVER", "file");
        qputenv("TONVISTA_AUDIO_FILE", "fluidsynth.wav");
    }

    void TearDown() override
    {
        if (!m_previous.isEmpty())
            QDir::setCurrent(m_previous);
    }

    // Loads the synthesizer (once per process); false, with the reason shown, when it cannot play.
    bool loaded()
    {
        m_system.startLoading();
        if (m_system.probe(-1).ok())
            return true;
        ADD_FAILURE() << utils::reasonText(m_system.availability(-1).reason()).toStdString();
        return false;
    }

    DefaultMidiOutputs m_system;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

std::size_t countOf(const std::vector<MidiNotification>& notifications, MidiNotification which)
{
    return static_cast<std::size_t>(std::count(notifications.begin(), notifications.end(), which));
}

// Notes one tick (10 ms) apart, the first event with the callback flag.
StreamBytes notes(int count)
{
    StreamBytes bytes;
    bytes.message(0, 0xB0, 121).message(0, 0xC0, 0);
    for (int i = 0; i < count; ++i) {
        const auto key = static_cast<std::uint8_t>(48 + i % 24);
        bytes.noteOn(1, key).noteOff(0, key);
    }
    return bytes;
}

TEST_F(SynthThreads, TheCallerAsksWhileTheWorkerLoads)
{
    m_system.startLoading();
    int questions = 0;
    while (m_system.isLoading()) {
        EXPECT_FALSE(m_system.deviceName(-1).isEmpty());
        ++questions;
    }
    EXPECT_TRUE(m_system.probe(-1).ok()) << utils::reasonText(m_system.availability(-1).reason()).toStdString();
    EXPECT_TRUE(m_system.availability(-1).ok());
    RecordProperty("QuestionsWhileLoading", questions);
}

TEST_F(SynthThreads, EveryQueuedBufferComesBackOnceWhateverStopsIt)
{
    if (!loaded())
        return;
    NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    ASSERT_TRUE(openStreamInto(m_system, -1, &receiver, stream).ok());
    ASSERT_TRUE(stream->setTimeDivision(50).ok());
    const StreamBytes bytes = notes(12);
    MidiHeader header{bytes.bytes()};
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(stream->prepareHeader(header).ok());
        ASSERT_TRUE(stream->queue(header).ok());
        ASSERT_TRUE(stream->restart().ok());
        // Cut in at a different point of the piece each round: at once, while it plays, or not at all.
        QThread::msleep(static_cast<unsigned long>(round % 7) * 20);
        if (round % 3 == 0) {
            EXPECT_TRUE(stream->stop().ok());
        } else if (round % 3 == 1) {
            EXPECT_TRUE(stream->reset().ok());
        }
        const std::size_t expected = static_cast<std::size_t>(round) + 1;
        ASSERT_TRUE(testing::waitUntil(
            [&receiver, expected] { return countOf(receiver.dispatched(), MidiNotification::Done) == expected; }))
            << "the buffer came back";
        EXPECT_FALSE(stream->hasQueuedBuffer());
        ASSERT_TRUE(stream->unprepareHeader(header).ok());
    }
    ASSERT_TRUE(stream->close().ok());
    ASSERT_TRUE(testing::waitUntil([&receiver] {
        const std::vector<MidiNotification>& all = receiver.dispatched();
        return !all.empty() && all.back() == MidiNotification::Close;
    }));
    const std::vector<MidiNotification>& all = receiver.notifications;
    EXPECT_EQ(all.front(), MidiNotification::Open);
    EXPECT_EQ(countOf(all, MidiNotification::Done), static_cast<std::size_t>(kRounds));
    EXPECT_LE(countOf(all, MidiNotification::PositionCallback), static_cast<std::size_t>(kRounds));
    EXPECT_EQ(countOf(all, MidiNotification::Close), 1U);
    // Nothing comes after Close, also not from the render thread.
    QThread::msleep(100);
    EXPECT_EQ(receiver.dispatched().back(), MidiNotification::Close);
}

TEST_F(SynthThreads, AStreamDestroyedWhilePlayingLetsTheNextOneOpen)
{
    if (!loaded())
        return;
    const StreamBytes bytes = notes(40);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        NotificationRecorder receiver;
        std::unique_ptr<MidiStream> stream;
        ASSERT_TRUE(openStreamInto(m_system, -1, &receiver, stream).ok());
        std::unique_ptr<MidiStream> second;
        EXPECT_EQ(openStreamInto(m_system, -1, &receiver, second).reason(), MidiError::Allocated);
        ASSERT_TRUE(stream->setTimeDivision(50).ok());
        MidiHeader header{bytes.bytes()};
        ASSERT_TRUE(stream->prepareHeader(header).ok());
        ASSERT_TRUE(stream->queue(header).ok());
        ASSERT_TRUE(stream->restart().ok());
        QThread::msleep(static_cast<unsigned long>(round % 5) * 15);
        // The destructor cancels what is scheduled: no callback may reach the stream after it.
        stream.reset();
        QThread::msleep(30);
        receiver.dispatched();
    }
}

// A tone generator destroyed while its piece repeats for ever stops and closes its stream before it
// is gone, at any point of the pass, and the synthesizer falls silent and plays the next piece.
TEST_F(SynthThreads, AToneGeneratorDestroyedWhileRepeatingForEverEndsItsStream)
{
    if (!loaded())
        return;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        TMidiGen::forgetMidiOwner();
        auto midiGen = std::make_unique<TMidiGen>();
        midiGen->setInstrument(19); // church organ: a note left on would sound for ever
        midiGen->setLoops(0);
        midiGen->setDuration(30);
        ASSERT_TRUE(midiGen->PlayString("C4,E4,G4,"));
        const QDeadlineTimer playing(20 + round * 55);
        while (!playing.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(midiGen->IsPlaying());
        midiGen.reset();

        NotificationRecorder receiver;
        std::unique_ptr<MidiStream> stream;
        EXPECT_TRUE(openStreamInto(m_system, -1, &receiver, stream).ok()) << "the synthesizer is free again";
        stream.reset();
        ASSERT_TRUE(testing::waitUntilSynthesizerSilent())
            << EmbeddedSynth::instance().activeVoiceCount() << " voices still sound";
    }
}

} // namespace
} // namespace tonvista::midigen
