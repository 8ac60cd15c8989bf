// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synthesizer after a failed load: a later request tries again once the retry interval
// has passed, and plays when the cause has been mended meanwhile; another device plays at once. The
// working audio driver here is FluidSynth's file driver, which needs no sound server. Each case loads
// this process's one synthesizer, so each needs a process of its own, as CTest runs them.
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/stream/synth/embeddedsynth.h"
#include "midigen/tmidigen.h"

#include "tests/support/playbackfixture.h"
#include "tests/support/installedsoundfont.h"
#include "tests/midistream/notificationrecorder.h"
#include "tests/support/streamopening.h"
#include "tests/support/synthsilence.h"
#include "tests/support/waituntil.h"
#include "utils/reasontext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace tonvista::midigen {
namespace {

using testing::HeardNote;

bool loadedBefore = false;

const QByteArray kMissingSoundFont = "/nonexistent/none.sf2";

EmbeddedSynth& synth() { return EmbeddedSynth::instance(); }

// Time that moves only when the test says so: whether a request falls inside the retry interval
// depends on nothing else.
std::atomic<std::int64_t> fakeMilliseconds = 0;

std::chrono::steady_clock::time_point fakeNow()
{
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(fakeMilliseconds.load()));
}

// Lets a request come after the retry interval of the failure that has just been reported.
void passTheRetryInterval() { fakeMilliseconds += EmbeddedSynth::kRetryInterval.count(); }

// Dispatches the notifications of the component's stream until it has closed, ready for the next
// request, and the synthesizer has fallen silent; false on a hang.
bool playsToTheEnd(const TMidiGen& midiGen)
{
    return testing::waitUntilEnded(midiGen) && midiGen.readyForRequest() && testing::waitUntilSynthesizerSilent();
}

// Cases that end in playing on the synthesizer, through the file driver, which writes its rendering
// into the working directory: a temporary one of this case. The retry interval runs on the fake clock.
class SynthRetry : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_soundFont = testing::installedSoundFont();
        if (m_soundFont.isEmpty())
            GTEST_SKIP() << testing::kNoSoundFont;
        if (std::exchange(loadedBefore, true))
            GTEST_SKIP() << "needs a process of its own";
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        // The file driver writes its rendering into the working directory, under this name.
        qputenv("TONVISTA_AUDIO_FILE", "fluidsynth.wav");
        fakeMilliseconds = 0;
        synth().setClock(fakeNow);
    }

    void TearDown() override
    {
        if (!m_previous.isEmpty())
            QDir::setCurrent(m_previous);
    }

    // A request fails as the environment stands; true when it did, once.
    bool failsFirst()
    {
        if (m_system.probe(-1).reason() != MidiError::NotAvailable)
            return false;
        return synth().loadAttempts() == 1;
    }

    DefaultMidiOutputs m_system;
    QString m_soundFont; // the one this system would load

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(SynthRetry, AnAudioDriverThatFailedIsTriedAgainWithTheSoundFontKept)
{
    qputenv("TONVISTA_AUDIO_DRIVER", "nonexistent");
    ASSERT_TRUE(failsFirst());
    EXPECT_TRUE(utils::reasonText(m_system.availability(-1).reason()).contains(QStringLiteral("\"nonexistent\"")));

    qputenv("TONVISTA_AUDIO_DRIVER", "file");
    // The synthesizer with its SoundFont stayed loaded: a SoundFont looked for again would be missing.
    qputenv("TONVISTA_SOUNDFONT", kMissingSoundFont);
    passTheRetryInterval();
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.PlayString("C4,E4,G4")) << utils::reasonText(m_system.availability(-1).reason()).toStdString();
    EXPECT_TRUE(midiGen.IsPlaying());
    EXPECT_TRUE(playsToTheEnd(midiGen));
    EXPECT_EQ(synth().loadAttempts(), 2);
    EXPECT_TRUE(m_system.availability(-1).ok());
}

TEST_F(SynthRetry, AMissingSoundFontIsLookedForAgain)
{
    qputenv("TONVISTA_AUDIO_DRIVER", "file");
    qputenv("TONVISTA_SOUNDFONT", kMissingSoundFont);
    ASSERT_TRUE(failsFirst());
    EXPECT_TRUE(utils::reasonText(m_system.availability(-1).reason()).contains(QString::fromLatin1(kMissingSoundFont)));

    qputenv("TONVISTA_SOUNDFONT", QFile::encodeName(m_soundFont));
    passTheRetryInterval();
    // The new load runs on its worker while this thread asks what it may ask meanwhile.
    std::atomic<bool> answered = false;
    MidiStatus result = utils::Failure{MidiError::Failed};
    std::thread request([&] {
        result = m_system.probe(-1);
        answered = true;
    });
    int questions = 0;
    while (!answered) {
        (void)m_system.isLoading();
        EXPECT_FALSE(m_system.deviceName(-1).isEmpty());
        ++questions;
    }
    request.join();
    ASSERT_TRUE(result.ok()) << utils::reasonText(m_system.availability(-1).reason()).toStdString();
    EXPECT_TRUE(m_system.availability(-1).ok());
    EXPECT_EQ(synth().loadAttempts(), 2);
    RecordProperty("QuestionsWhileLoading", questions);

    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.PlayString("C4,E4,G4"));
    EXPECT_TRUE(playsToTheEnd(midiGen));
    EXPECT_EQ(synth().loadAttempts(), 2);
}

// What one play click asks of the synthesizer when it cannot play: the request, then whether MIDI is
// available and why not.
bool click(TMidiGen& midiGen, DefaultMidiOutputs& system, QString* reason)
{
    const bool played = midiGen.PlayString("C4,E4,G4");
    if (!played && !midiGen.MidiAvailable())
        *reason = utils::reasonText(system.availability(-1).reason());
    return played;
}

TEST_F(SynthRetry, ARequestInsideTheIntervalDoesNotLoadAgain)
{
    qputenv("TONVISTA_AUDIO_DRIVER", "file");
    qputenv("TONVISTA_SOUNDFONT", kMissingSoundFont);
    TMidiGen midiGen;
    QString reason;
    EXPECT_FALSE(click(midiGen, m_system, &reason));
    EXPECT_EQ(synth().loadAttempts(), 1) << "one click, one load";
    EXPECT_TRUE(reason.contains(QString::fromLatin1(kMissingSoundFont))) << reason.toStdString();

    // Mended, but the clicks come inside the interval: no load, and the old reason stands.
    qputenv("TONVISTA_SOUNDFONT", QFile::encodeName(m_soundFont));
    fakeMilliseconds = EmbeddedSynth::kRetryInterval.count() - 1;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        reason.clear();
        EXPECT_FALSE(click(midiGen, m_system, &reason));
        EXPECT_TRUE(reason.contains(QString::fromLatin1(kMissingSoundFont))) << reason.toStdString();
        testing::NotificationRecorder receiver;
        std::unique_ptr<MidiStream> stream;
        EXPECT_EQ(openStreamInto(m_system, -1, &receiver, stream).reason(), MidiError::NotAvailable);
        m_system.waitUntilLoaded();
        EXPECT_FALSE(m_system.isLoading());
        EXPECT_TRUE(midiGen.readyForRequest());
    }
    EXPECT_EQ(synth().loadAttempts(), 1);

    fakeMilliseconds = EmbeddedSynth::kRetryInterval.count();
    ASSERT_TRUE(click(midiGen, m_system, &reason)) << utils::reasonText(m_system.availability(-1).reason()).toStdString();
    EXPECT_TRUE(playsToTheEnd(midiGen));
    EXPECT_EQ(synth().loadAttempts(), 2);
}

// Device -1 is this process's synthesizer, device 0 a port of the virtual-time device.
class SynthBesidePort final : public MidiOutputs {
public:
    explicit SynthBesidePort(MidiOutputs& port) : m_port(port) {}

    int outputDeviceCount() override { return 1; }
    MidiStatus probe(int deviceId) override { return system(deviceId).probe(deviceId); }
    utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> openOutput(int deviceId) override
    {
        return system(deviceId).openOutput(deviceId);
    }
    QString deviceName(int deviceId) override { return system(deviceId).deviceName(deviceId); }
    utils::Status availability(int deviceId) override { return system(deviceId).availability(deviceId); }
    void startLoading() override { m_synth.startLoading(); }
    bool isLoading() override { return m_synth.isLoading(); }
    void waitUntilLoaded() override { m_synth.waitUntilLoaded(); }

private:
    MidiOutputs& system(int deviceId) { return deviceId == -1 ? static_cast<MidiOutputs&>(m_synth) : m_port; }

    DefaultMidiOutputs m_synth;
    MidiOutputs& m_port;
};

using SynthFailed = testing::PlaybackTest;

TEST_F(SynthFailed, TheSameComponentThenPlaysOnAPort)
{
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    qputenv("TONVISTA_SOUNDFONT", kMissingSoundFont);
    SynthBesidePort devices(m_system);
    const ScopedMidiOutputs use(devices);

    TMidiGen midiGen;
    EXPECT_FALSE(midiGen.PlayString("C4,E4,G4"));
    EXPECT_FALSE(midiGen.MidiAvailable());
    EXPECT_TRUE(midiGen.readyForRequest());
    EXPECT_EQ(synth().loadAttempts(), 1);

    ASSERT_TRUE(midiGen.SetDevice(0));
    ASSERT_TRUE(midiGen.PlayString("C4,E4,G4"));
    playToEnd(midiGen);
    EXPECT_TRUE(midiGen.readyForRequest());
    const std::vector<HeardNote> heard = notes();
    ASSERT_EQ(heard.size(), 6U);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const HeardNote& note) { return note.on; }), 3);
    EXPECT_TRUE(m_system.soundingNotes().empty());
    EXPECT_EQ(m_system.openStreamCount(), 0);
}

} // namespace
} // namespace tonvista::midigen
