// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synthesizer end to end: a private PulseAudio server with a null sink, the arpeggio
// played through the stream layer, the sink recorded with parec, the onsets found in the recording.
#include "midigen/defaultmidisystem.h"
#include "midigen/synthconfig.h"

#include "tests/midistream/notificationrecorder.h"
#include "tests/midistream/streambytes.h"
#include "tests/midistream/wavfile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace tonvista::midigen {
namespace {

using testing::StreamBytes;
using testing::WavFile;

// A PulseAudio server of this test only, in a runtime directory of its own; stopped by its pid.
class PrivatePulseAudio {
public:
    bool start(QString* why)
    {
        if (!m_runtime.isValid() || !QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            *why = QStringLiteral("no private runtime directory");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("aubioonset")).isEmpty()) {
            *why = QStringLiteral("pulseaudio, parec or aubioonset is not installed "
                                  "(packages pulseaudio, pulseaudio-utils, aubio-tools)");
            return false;
        }
        QProcess server;
        server.setProcessEnvironment(environment());
        server.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                      QStringLiteral("--load=module-null-sink sink_name=nullsink norewinds=1"),
                      QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
        if (!server.waitForFinished(30'000) || server.exitCode() != 0) {
            *why = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(server.readAllStandardError());
            return false;
        }
        QFile pidFile(m_runtime.filePath(QStringLiteral("pulse/pid")));
        if (!pidFile.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("pulseaudio wrote no pid file");
            return false;
        }
        m_pid = static_cast<pid_t>(pidFile.readAll().trimmed().toInt());
        return m_pid > 0;
    }

    ~PrivatePulseAudio()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        const QDeadlineTimer deadline(10'000);
        while (::kill(m_pid, 0) == 0 && !deadline.hasExpired())
            QThread::msleep(20);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("HOME"), m_runtime.path()); // keeps the server's cookie out of ours
        return environment;
    }
    QString runtimeDirectory() const { return m_runtime.path(); }

private:
    QTemporaryDir m_runtime;
    pid_t m_pid = 0;
};

// The onsets aubio finds in a recording, in seconds.
std::vector<double> onsetSeconds(const QString& recording)
{
    QProcess aubio;
    aubio.start(QStringLiteral("aubioonset"), {QStringLiteral("-i"), recording});
    if (!aubio.waitForFinished(60'000))
        return {};
    std::vector<double> onsets;
    for (const QByteArray& line : aubio.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double seconds = line.trimmed().toDouble(&ok);
        if (ok)
            onsets.push_back(seconds);
    }
    return onsets;
}

TEST(EmbeddedSynthesizer, PlaysTheArpeggioOnTheTickThroughPulseAudio)
{
    if (locateSoundFont(systemSoundFontSearch()).path.isEmpty())
        GTEST_SKIP() << "no General MIDI SoundFont installed (package fluid-soundfont-gm)";
    PrivatePulseAudio pulse;
    QString why;
    if (!pulse.start(&why))
        GTEST_SKIP() << why.toStdString();

    const QString recording = pulse.runtimeDirectory() + QStringLiteral("/recording.wav");
    QProcess parec;
    parec.setProcessEnvironment(pulse.environment());
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                                          QStringLiteral("--latency-msec=20"), QStringLiteral("--file-format=wav"), recording});
    ASSERT_TRUE(parec.waitForStarted());

    // The synthesizer of this process plays into the private server, with the larger buffer that a
    // busy machine needs.
    qputenv("XDG_RUNTIME_DIR", pulse.runtimeDirectory().toLocal8Bit());
    qputenv("TONVISTA_AUDIO_DRIVER", "pulseaudio");
    qputenv("TONVISTA_PERIOD_SIZE", "512");
    DefaultMidiSystem system;
    system.startLoading();
    if (system.probe(-1) != MidiResult::Ok)
        GTEST_SKIP() << system.unavailableReason(-1).toStdString();
    QThread::msleep(500); // parec has connected and records silence before the first note

    StreamBytes bytes;
    bytes.message(0, 0xB0, 121).message(0, 0xC0, 0);
    bytes.noteOn(0, 60).noteOff(10, 60).noteOn(10, 64).noteOff(10, 64).noteOn(10, 67).noteOff(10, 67);
    testing::NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    ASSERT_EQ(system.openStream(-1, &receiver, stream), MidiResult::Ok);
    ASSERT_EQ(stream->setTimeDivision(50), MidiResult::Ok);
    MidiHeader header{bytes.bytes()};
    ASSERT_EQ(stream->prepareHeader(header), MidiResult::Ok);
    ASSERT_EQ(stream->queue(header), MidiResult::Ok);
    ASSERT_EQ(stream->restart(), MidiResult::Ok);
    const QDeadlineTimer guard(60'000); // only against a hang: the piece lasts half a second
    while (receiver.dispatched().size() < 3 && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(receiver.notifications,
              (std::vector{MidiNotification::Open, MidiNotification::PositionCallback, MidiNotification::Done}));
    QThread::msleep(700); // the last note rings out into the recording
    ASSERT_EQ(stream->unprepareHeader(header), MidiResult::Ok);
    ASSERT_EQ(stream->close(), MidiResult::Ok);
    stream.reset();

    parec.terminate();
    ASSERT_TRUE(parec.waitForFinished(10'000));
    const WavFile wav = WavFile::read(recording);
    ASSERT_TRUE(wav.opened) << "parec wrote no recording";
    EXPECT_GT(wav.peak(), 1000) << "the notes are heard";
    const std::vector<double> onsets = onsetSeconds(recording);
    ASSERT_EQ(onsets.size(), 3U) << "three notes heard";
    EXPECT_NEAR(onsets[1] - onsets[0], 0.2, 0.03);
    EXPECT_NEAR(onsets[2] - onsets[1], 0.2, 0.03);
}

} // namespace
} // namespace tonvista::midigen
