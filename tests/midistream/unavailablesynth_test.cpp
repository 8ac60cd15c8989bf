// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synthesizer when it cannot play. Each case loads this process's one synthesizer, so
// each needs a process of its own, as CTest runs them.
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/stream/synth/synthconfig.h"
#include "midigen/tmidigen.h"

#include "tests/support/installedsoundfont.h"
#include "tests/midistream/notificationrecorder.h"
#include "tests/support/streamopening.h"
#include "utils/reasontext.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tonvista::midigen {
namespace {

bool loadedBefore = false;

void expectUnavailable(const QString& mentioned)
{
    DefaultMidiOutputs system;
    system.startLoading();
    system.waitUntilLoaded();
    EXPECT_FALSE(system.isLoading());
    EXPECT_EQ(system.probe(-1).reason(), MidiError::NotAvailable);
    testing::NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    EXPECT_EQ(openStreamInto(system, -1, &receiver, stream).reason(), MidiError::NotAvailable);
    EXPECT_EQ(stream, nullptr);
    EXPECT_TRUE(receiver.dispatched().empty());
    const QString reason = utils::reasonText(system.availability(-1).reason());
    EXPECT_TRUE(reason.contains(mentioned)) << reason.toStdString();
}

TEST(UnavailableSynthesizer, WithoutSoundFontSaysWhichVariable)
{
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    qputenv("TONVISTA_SOUNDFONT", "/nonexistent/none.sf2");
    expectUnavailable(QStringLiteral("TONVISTA_SOUNDFONT"));
    EXPECT_EQ(DefaultMidiOutputs().deviceName(-1), QStringLiteral("Embedded synthesizer (FluidSynth, no SoundFont)"));
}

TEST(UnavailableSynthesizer, WithoutAudioOutputSaysWhichVariable)
{
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    qputenv("TONVISTA_AUDIO_DRIVER", "nonexistent-driver");
    expectUnavailable(QStringLiteral("TONVISTA_AUDIO_DRIVER"));
}

// A play request of the component on the synthesizer is refused and leaves it ready for the next.
void expectRequestsRefused()
{
    TMidiGen midiGen;
    EXPECT_FALSE(midiGen.MidiAvailable());
    for (int request = 0; request < 2; ++request) {
        SCOPED_TRACE(request);
        EXPECT_FALSE(midiGen.PlayString("C4,E4,G4"));
        EXPECT_TRUE(midiGen.readyForRequest());
        EXPECT_FALSE(midiGen.IsPlaying());
    }
    EXPECT_EQ(TMidiGen::midiOwner(), 0U) << "no stream was opened";
}

const QString kFluidR3 = QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");

QByteArray garbageBytes()
{
    std::minstd_rand random(6);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFFU);
    return bytes;
}

QByteArray noBytes() { return {}; }

// The first 64 KiB of the real SoundFont: its header promises the sample data that is missing.
QByteArray cutShortSoundFont()
{
    QFile file(kFluidR3);
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

struct DamagedSoundFont {
    const char* name;
    QByteArray (*contents)();
    bool fromFluidR3;
};

void PrintTo(const DamagedSoundFont& damaged, std::ostream* out) { *out << damaged.name; }

class UnavailableWithDamagedSoundFont : public ::testing::TestWithParam<DamagedSoundFont> {};

TEST_P(UnavailableWithDamagedSoundFont, SaysTheFileIsNoSoundFont)
{
    const DamagedSoundFont& damaged = GetParam();
    if (damaged.fromFluidR3 && !QFileInfo(kFluidR3).isReadable())
        GTEST_SKIP() << "needs " << kFluidR3.toStdString() << " (package fluid-soundfont-gm)";
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("damaged.sf2"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray contents = damaged.contents();
    ASSERT_EQ(file.write(contents), contents.size());
    file.close();
    qputenv("TONVISTA_SOUNDFONT", QFile::encodeName(path));

    expectUnavailable(path);
    const QString reason = utils::reasonText(DefaultMidiOutputs().availability(-1).reason());
    EXPECT_TRUE(reason.contains(QStringLiteral("could not be loaded as a SoundFont"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("TONVISTA_SOUNDFONT"))) << reason.toStdString();
    expectRequestsRefused();
}

INSTANTIATE_TEST_SUITE_P(Files, UnavailableWithDamagedSoundFont,
                         ::testing::Values(DamagedSoundFont{"Garbage", garbageBytes, false},
                                           DamagedSoundFont{"Empty", noBytes, false},
                                           DamagedSoundFont{"CutShort", cutShortSoundFont, true}),
                         [](const ::testing::TestParamInfo<DamagedSoundFont>& test) { return test.param.name; });

// The socket file of a sound server that has gone: it is there, but nothing listens on it.
class DeadSocket {
public:
    DeadSocket()
    {
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("native")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!m_dir.isValid() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
            return;
        std::copy(path.begin(), path.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return;
        // Bound but never listening, then closed: the file stays and a connection is refused.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            m_path = QString::fromLocal8Bit(path);
        ::close(fd);
    }
    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] QTemporaryDir& dir() { return m_dir; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The SoundFont loads, then the audio driver finds no sound server at the socket PULSE_SERVER names.
class UnavailableWithoutSoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testing::soundFontInstalled())
            GTEST_SKIP() << testing::kNoSoundFont << ", which loads first";
        if (std::exchange(loadedBefore, true))
            GTEST_SKIP() << "needs a process of its own";
        ASSERT_FALSE(m_server.path().isEmpty());
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + m_server.path()));
    }

    DeadSocket m_server;
};

TEST_F(UnavailableWithoutSoundServer, WithPulseAudioSaysToStartOne)
{
    qputenv("TONVISTA_AUDIO_DRIVER", "pulseaudio");

    expectUnavailable(QStringLiteral("\"pulseaudio\" named in TONVISTA_AUDIO_DRIVER could not be started"));
    const QString reason = utils::reasonText(DefaultMidiOutputs().availability(-1).reason());
    EXPECT_TRUE(reason.contains(QStringLiteral("start a sound server"))) << reason.toStdString();
    expectRequestsRefused();
}

TEST_F(UnavailableWithoutSoundServer, WithEveryDefaultDriverSaysToStartOne)
{
    // Every driver of the default list is cut off from what it could reach on this machine: PulseAudio
    // (and ALSA's pulse plugin) from any server, ALSA from its configuration, JACK from its server.
    const QString alsaConfig = m_server.dir().filePath(QStringLiteral("asound.conf"));
    QFile empty(alsaConfig);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsaConfig));
    qputenv("JACK_DEFAULT_SERVER", "tonvista-test-no-server");
    qunsetenv("TONVISTA_AUDIO_DRIVER");

    expectUnavailable(QStringLiteral("No audio output could be opened (tried pulseaudio, alsa, jack)"));
    const QString reason = utils::reasonText(DefaultMidiOutputs().availability(-1).reason());
    EXPECT_TRUE(reason.contains(QStringLiteral("start a sound server"))) << reason.toStdString();
    expectRequestsRefused();
}

} // namespace
} // namespace tonvista::midigen
