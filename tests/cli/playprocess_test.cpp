// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built tonvista-cli on the embedded synthesizer: devices, --wav and --mid files, and live
// playback through FluidSynth's file audio driver and through a private PulseAudio server.
#include "clirun.h"
#include "soundfontfolder.h"
#include "utils/reasontext.h"

#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/alsa/alsaports.h"
#include "tests/support/alsareceiverprocess.h"
#include "tests/support/fluidsynthplayer.h"
#include "tests/support/installedsoundfont.h"
#include "tests/support/privatepulseaudio.h"
#include "tests/support/wavfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <csignal>

namespace tonvista::cli {
namespace {

using midigen::testing::PlayedEvent;
using midigen::testing::WavFile;
using testing::runProgram;

constexpr std::size_t kBlock = 64;
constexpr std::size_t kFramesPerTick = 441;

class PlayProgram : public testing::SoundFontFolderTest {
protected:
    /// The piece rendered to a WAV file by the tool, read back.
    WavFile wav(const QString& name, const QStringList& arguments)
    {
        const auto result = runProgram(QStringList{"play", "--wav", path(name)} + arguments);
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        return WavFile::read(path(name));
    }

};

TEST_F(PlayProgram, DevicesNameTheSynthesizerWithItsSoundFont)
{
    const auto result = runProgram({"devices"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const QString soundFont = QFileInfo(QFileInfo(midigen::testing::installedSoundFont())
                                            .canonicalFilePath())
                                  .fileName();
    const QList<QByteArray> lines = result.out.split('\n');
    EXPECT_EQ(lines.front(), ("-1\tEmbedded synthesizer (FluidSynth, " + soundFont + ")").toUtf8());
    for (qsizetype index = 1; index + 1 < lines.size(); ++index)
        EXPECT_TRUE(lines[index].startsWith(QByteArray::number(index - 1) + '\t')) << lines[index].toStdString();
}

// Rendering is deterministic, so the arpeggio and the arpeggio with one note replaced by a silent
// instrument change part exactly where that note begins to sound: one block after the block in
// which its tick falls, the same for every note.
TEST_F(PlayProgram, WavOnsetsLieInTheBlocksOfTheirTicks)
{
    const QStringList notes{"C4", "E4", "G4", "C5"};
    const auto piece = [&notes](qsizetype silent) {
        QStringList items;
        for (qsizetype index = 0; index < notes.size(); ++index)
            items.append((index == 0 ? QStringLiteral("7;") : QStringLiteral("20;"))
                         + (index == silent ? QStringLiteral("I0") : notes[index]));
        return items.join(QLatin1Char(','));
    };
    const WavFile full = wav(QStringLiteral("full.wav"), {"--loops", "2", piece(-1)});
    ASSERT_TRUE(full.opened);
    EXPECT_EQ(full.info.samplerate, 44100);
    EXPECT_EQ(full.info.channels, 2);
    EXPECT_EQ(full.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // Two passes of 7 + 3 x 20 + 50 ticks, then one second.
    EXPECT_EQ(static_cast<std::size_t>(full.info.frames), 2 * 117 * kFramesPerTick + 44100);

    std::vector<std::pair<std::size_t, std::size_t>> onsets; // tick, frame
    for (qsizetype index = 0; index < notes.size(); ++index) {
        const WavFile without = wav(QStringLiteral("without.wav"), {"--loops", "2", piece(index)});
        onsets.emplace_back(7 + 20 * index, full.firstDifference(without));
    }
    const WavFile onePass = wav(QStringLiteral("one.wav"), {piece(-1)});
    onsets.emplace_back(117 + 7, full.firstDifference(onePass));

    const auto [firstTick, firstFrame] = onsets.front();
    for (const auto& [tick, frame] : onsets) {
        SCOPED_TRACE(tick);
        const std::size_t voiceStart = frame / kBlock * kBlock;
        EXPECT_GE(voiceStart, tick * kFramesPerTick + kBlock);
        EXPECT_LT(voiceStart, tick * kFramesPerTick + 2 * kBlock);
        const auto grid = static_cast<double>((tick - firstTick) * kFramesPerTick);
        EXPECT_LT(std::abs(static_cast<double>(frame - firstFrame) - grid), static_cast<double>(kBlock));
    }
}

// The stream events the tool renders, with their ticks.
std::vector<PlayedEvent> renderedBy(const QStringList& arguments)
{
    const auto result = runProgram(QStringList{"render", "--raw"} + arguments);
    EXPECT_EQ(result.code, 0);
    std::vector<PlayedEvent> messages;
    int tick = 0;
    for (const midigen::StreamEvent& event : midigen::decodeStreamEvents(
             {reinterpret_cast<const std::uint8_t*>(result.out.constData()), static_cast<std::size_t>(result.out.size())})) {
        tick += static_cast<int>(event.delta);
        messages.push_back(midigen::testing::channelMessage(tick, event.shortMessage()));
    }
    return messages;
}

// The channel messages of a MIDI file as FluidSynth's own player plays them.
std::vector<PlayedEvent> channelMessagesPlayedByFluidSynth(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::vector<PlayedEvent> played = midigen::testing::playedByFluidSynth(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    std::erase_if(played, [](const PlayedEvent& event) { return event.type < 0x80 || event.type >= 0xF0; });
    return played;
}

TEST_F(PlayProgram, AMidiFileSoundsInFluidSynthsPlayerAsTheStreamDoes)
{
    const QStringList pieces[] = {
        {"C4,20;E4,20;G4,20;"},
        {"--pitchbend", "-60", "--pbdelay", "20", "--volume", "70", "--pan", "-100", "C4,E4,G4,"},
        {"--channel", "10", "--loops", "0", "N36,25;N38,25;N42;10"},
        {"--instrument", "19", "--reverb", "100", "--sustain", "1", "--duration", "300", "I5,A3,20;I40,C#5;5"},
    };
    for (const QStringList& arguments : pieces) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const QString file = path(QStringLiteral("piece.mid"));
        const auto result = runProgram(QStringList{"play", "--mid", file} + arguments);
        ASSERT_EQ(result.code, 0) << result.err.toStdString();
        const std::vector<PlayedEvent> played = channelMessagesPlayedByFluidSynth(file);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played, renderedBy(arguments));
    }
}

// Live through FluidSynth's file audio driver, which needs no sound server: the real synthesizer
// and stream, timed as by a sound card.
QProcessEnvironment fileDriverEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TONVISTA_AUDIO_DRIVER"), QStringLiteral("file"));
    environment.insert(QStringLiteral("TONVISTA_AUDIO_FILE"), QStringLiteral("fluidsynth.wav"));
    return environment;
}

TEST_F(PlayProgram, PlaysLiveUntilThePieceHasEnded)
{
    const auto result = runProgram({"play", "C4,20;E4,20;G4"}, {}, fileDriverEnvironment(), m_directory.path());
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    const WavFile played = WavFile::read(path(QStringLiteral("fluidsynth.wav")));
    ASSERT_TRUE(played.opened) << "the file driver wrote what was played";
    EXPECT_GT(played.peak(), 1000) << "the notes sounded";
    EXPECT_GE(static_cast<std::size_t>(played.info.frames), 90 * kFramesPerTick) << "for the whole piece";
}

// The file driver writes every frame the synthesizer renders, so its file shows the sample clock:
// the first note lies on the same 10 ms grid as the later ones, within one block.
TEST_F(PlayProgram, LiveNotesKeepTheGridFromTheFirst)
{
    const auto result = runProgram({"play", "--instrument", "115", "--duration", "10", "C5,20;C5,20;C5,20;C5"}, {},
                                   fileDriverEnvironment(), m_directory.path());
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const WavFile played = WavFile::read(path(QStringLiteral("fluidsynth.wav")));
    ASSERT_TRUE(played.opened);
    // The same woodblock note four times: its waveform crosses the threshold at the same offset.
    std::vector<std::size_t> onsets;
    for (std::size_t frame = 0; 2 * frame < played.samples.size(); ++frame) {
        if (std::abs(static_cast<int>(played.samples[2 * frame])) > 1500) {
            onsets.push_back(frame);
            frame += 15 * kFramesPerTick;
        }
    }
    ASSERT_EQ(onsets.size(), 4U);
    for (std::size_t index = 1; index < onsets.size(); ++index) {
        SCOPED_TRACE(index);
        const auto grid = static_cast<double>(index * 20 * kFramesPerTick);
        EXPECT_LT(std::abs(static_cast<double>(onsets[index] - onsets[0]) - grid), static_cast<double>(kBlock));
    }
}

TEST_F(PlayProgram, SaysWhyThereIsNoSound)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TONVISTA_AUDIO_DRIVER"), QStringLiteral("nosuchdriver"));
    auto result = runProgram({"play", "C4"}, {}, environment);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.startsWith("tonvista-cli: the audio driver \"nosuchdriver\" named in TONVISTA_AUDIO_DRIVER"))
        << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1) << "one line";

    environment.insert(QStringLiteral("TONVISTA_SOUNDFONT"), path(QStringLiteral("none.sf2")));
    result = runProgram({"play", "C4"}, {}, environment);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains("TONVISTA_SOUNDFONT")) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1);

    // A file that is not a SoundFont: the reader's own complaint stays off standard error.
    QFile text(path(QStringLiteral("text.sf2")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not a SoundFont\n") > 0);
    text.close();
    environment.insert(QStringLiteral("TONVISTA_SOUNDFONT"), text.fileName());
    result = runProgram({"play", "C4"}, {}, environment);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.startsWith("tonvista-cli: the file ")) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
}

// The file driver writes a file and sounds nowhere: without a file named for it, live play refuses it
// and points to --wav, and writes nothing into the folder it runs in.
TEST_F(PlayProgram, RefusesTheFileDriverWithoutAFile)
{
    QProcessEnvironment environment = fileDriverEnvironment();
    environment.remove(QStringLiteral("TONVISTA_AUDIO_FILE"));
    const auto result = runProgram({"play", "C4"}, {}, environment, m_directory.path());
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains("--wav")) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1);
    EXPECT_TRUE(QDir(m_directory.path()).isEmpty()) << "no fluidsynth.wav";
}

// An audio buffer outside 64..8192 frames or 2..64 periods is reported once and the default plays.
TEST_F(PlayProgram, WarnsOnceOfAnAudioBufferOutOfRange)
{
    for (const char* value : {"0", "1", "-5", "99999999", "abc"}) {
        SCOPED_TRACE(value);
        QProcessEnvironment environment = fileDriverEnvironment();
        environment.insert(QStringLiteral("TONVISTA_PERIOD_SIZE"), QString::fromLatin1(value));
        environment.insert(QStringLiteral("TONVISTA_PERIODS"), QString::fromLatin1(value));
        const auto result = runProgram({"play", "--duration", "5", "C4"}, {}, environment, m_directory.path());
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        EXPECT_EQ(result.err,
                  QByteArray("tonvista-cli: TONVISTA_PERIOD_SIZE=") + value
                      + " is not a whole number from 64 to 8192; the default 256 is used.\n"
                      + "tonvista-cli: TONVISTA_PERIODS=" + value
                      + " is not a whole number from 2 to 64; the default 2 is used.\n");
    }
}

// Starts the tool on the file driver in the test's folder. The signals that stop it have their
// default action, as in a terminal, whatever the test runner inherited; but `ignored`, which is
// set to be ignored, as nohup does.
void startLive(QProcess& process, const QStringList& arguments, const QString& directory, int ignored = 0)
{
    process.setProcessEnvironment(fileDriverEnvironment());
    process.setWorkingDirectory(directory);
    process.setChildProcessModifier([ignored] {
        for (const int number : {SIGINT, SIGTERM, SIGHUP})
            std::signal(number, number == ignored ? SIG_IGN : SIG_DFL);
    });
    process.start(QStringLiteral(TONVISTA_CLI_PATH), arguments);
}

// Whether process `pid` has a handler for signal `number` (the SigCgt mask of its status).
bool catchesSignal(qint64 pid, int number)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1U) != 0;
    return false;
}

// Waits, while the tool runs, until it has set its handler for Ctrl+C, polling for the first moment.
bool waitForSignalHandlers(const QProcess& process)
{
    const QDeadlineTimer guard(60'000); // only against a hang
    while (!guard.hasExpired() && process.state() == QProcess::Running) {
        if (catchesSignal(process.processId(), SIGINT))
            return true;
        QThread::usleep(100);
    }
    return false;
}

// An endless piece ends with Ctrl+C: the stream is stopped and closed, and the program ends as
// the signal asks.
TEST_F(PlayProgram, AnInterruptStopsAnEndlessPiece)
{
    QProcess play;
    startLive(play, {"play", "--loops", "0", "C4,E4,G4"}, m_directory.path());
    ASSERT_TRUE(play.waitForStarted());
    // Once the file driver has written half a second, the piece is playing.
    QFileInfo output(path(QStringLiteral("fluidsynth.wav")));
    const QDeadlineTimer guard(60'000); // only against a hang
    while (!guard.hasExpired() && (!output.exists() || output.size() < 100'000)) {
        QThread::msleep(20);
        output.refresh();
    }
    ::kill(static_cast<pid_t>(play.processId()), SIGINT);
    ASSERT_TRUE(play.waitForFinished(60'000));
    EXPECT_EQ(play.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(play.exitCode(), SIGINT);
    EXPECT_TRUE(play.readAllStandardError().isEmpty());
}

// A Ctrl+C at once, as soon as the tool takes it, comes while the stream is still opening (the
// SoundFont loads first); the piece, one note of an hour, stops as soon as it plays.
TEST_F(PlayProgram, AnInterruptWhileTheStreamOpensStopsThePiece)
{
    QProcess play;
    startLive(play, {"play", "--duration", "360000", "C4"}, m_directory.path());
    ASSERT_TRUE(play.waitForStarted());
    ASSERT_TRUE(waitForSignalHandlers(play)) << play.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(play.processId()), SIGINT);
    ASSERT_TRUE(play.waitForFinished(60'000)) << "the piece played on";
    EXPECT_EQ(play.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(play.exitCode(), SIGINT);
    EXPECT_TRUE(play.readAllStandardError().isEmpty());
}

// Under nohup a closed terminal does not end the program: the piece plays to its end.
TEST_F(PlayProgram, AnIgnoredHangupLeavesThePiecePlaying)
{
    QProcess play;
    startLive(play, {"play", "C4,20;E4,20;G4"}, m_directory.path(), SIGHUP);
    ASSERT_TRUE(play.waitForStarted());
    ASSERT_TRUE(waitForSignalHandlers(play)) << play.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(play.processId()), SIGHUP);
    ASSERT_TRUE(play.waitForFinished(60'000));
    EXPECT_EQ(play.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
    const WavFile played = WavFile::read(path(QStringLiteral("fluidsynth.wav")));
    ASSERT_TRUE(played.opened);
    EXPECT_GE(static_cast<std::size_t>(played.info.frames), 90 * kFramesPerTick) << "the whole piece";
}

// The arpeggio through a private PulseAudio server's null sink, recorded: three notes 200 ms apart.
TEST_F(PlayProgram, PlaysTheArpeggioThroughPulseAudio)
{
    midigen::testing::PrivatePulseAudio pulse;
    QString why;
    if (!pulse.start(&why))
        GTEST_SKIP() << why.toStdString();
    const QString recording = path(QStringLiteral("recording.wav"));
    QProcess parec;
    ASSERT_TRUE(pulse.startRecording(parec, recording));

    QProcessEnvironment environment = pulse.environment();
    environment.insert(QStringLiteral("TONVISTA_AUDIO_DRIVER"), QStringLiteral("pulseaudio"));
    environment.insert(QStringLiteral("TONVISTA_PERIOD_SIZE"), QStringLiteral("1024"));
    const auto result = runProgram({"play", "C4,20;E4,20;G4,20;"}, {}, environment);
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    QThread::msleep(700); // the last note rings out into the recording
    ASSERT_TRUE(midigen::testing::PrivatePulseAudio::stopRecording(parec));

    const WavFile heard = WavFile::read(recording);
    ASSERT_TRUE(heard.opened) << "parec wrote no recording";
    EXPECT_GT(heard.peak(), 1000) << "the notes are heard";
    const std::vector<double> onsets = midigen::testing::onsetSeconds(recording);
    ASSERT_EQ(onsets.size(), 3U) << "three notes heard";
    EXPECT_NEAR(onsets[1] - onsets[0], 0.2, 0.03);
    EXPECT_NEAR(onsets[2] - onsets[1], 0.2, 0.03);
}

// The private server's environment for the tool, with the buffer that busy machines need.
QProcessEnvironment pulseEnvironment(const midigen::testing::PrivatePulseAudio& pulse)
{
    QProcessEnvironment environment = pulse.environment();
    environment.insert(QStringLiteral("TONVISTA_AUDIO_DRIVER"), QStringLiteral("pulseaudio"));
    environment.insert(QStringLiteral("TONVISTA_PERIOD_SIZE"), QStringLiteral("1024"));
    return environment;
}

// How long the tool may take to end once the sound server is gone: it notices a server that takes no
// sound within 2 s and gives up opening one after 5 s; the guard is only against a hang.
constexpr int kServerGoneGuardMs = 30'000;

// Starts the tool on the private server, with the signals that stop it at their default actions.
void startOnServer(QProcess& play, const midigen::testing::PrivatePulseAudio& pulse, const QStringList& arguments)
{
    play.setProcessEnvironment(pulseEnvironment(pulse));
    play.setChildProcessModifier([] {
        for (const int number : {SIGINT, SIGTERM, SIGHUP})
            std::signal(number, SIG_DFL);
    });
    play.start(QStringLiteral(TONVISTA_CLI_PATH), arguments);
}

// A sound server that dies or freezes while a piece repeats for ever ends the piece, and one that is
// dead or frozen before the request is reported: either way the tool says why and fails.
TEST_F(PlayProgram, SaysWhyWhenTheSoundServerDiesOrFreezes)
{
    struct Case {
        const char* what;
        int signal;
        bool duringPiece;
        const char* said;
    } const cases[] = {
        {"killed during a piece", SIGKILL, true, "tonvista-cli: the sound server stopped answering"},
        {"frozen during a piece", SIGSTOP, true, "tonvista-cli: the sound server stopped answering"},
        {"killed before the request", SIGKILL, false, "could not be started"},
        {"frozen before the request", SIGSTOP, false, "tonvista-cli: the sound server does not answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midigen::testing::PrivatePulseAudio pulse;
        QString why;
        if (!pulse.start(&why))
            GTEST_SKIP() << why.toStdString();
        if (!c.duringPiece)
            pulse.sendSignal(c.signal);
        QProcess play;
        startOnServer(play, pulse, {"play", "--loops", "0", "C4,50;E4,50;G4,50;"});
        ASSERT_TRUE(play.waitForStarted());
        if (c.duringPiece) {
            // The handlers come once the audio output is open; then the piece starts at once.
            ASSERT_TRUE(waitForSignalHandlers(play)) << play.readAllStandardError().toStdString();
            QThread::msleep(500);
            pulse.sendSignal(c.signal);
        }
        ASSERT_TRUE(play.waitForFinished(kServerGoneGuardMs)) << "the tool hung";
        EXPECT_EQ(play.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(play.exitCode(), 1);
        const QByteArray err = play.readAllStandardError();
        EXPECT_TRUE(err.contains(c.said)) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }
}

// A signal while the tool waits for a frozen server ends it at once, as the signal asks.
TEST_F(PlayProgram, ASignalEndsTheWaitForAFrozenServer)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        midigen::testing::PrivatePulseAudio pulse;
        QString why;
        if (!pulse.start(&why))
            GTEST_SKIP() << why.toStdString();
        pulse.sendSignal(SIGSTOP);
        QProcess play;
        startOnServer(play, pulse, {"play", "C4"});
        ASSERT_TRUE(play.waitForStarted());
        QThread::msleep(1000); // the SoundFont loads, then the tool waits for the server
        ::kill(static_cast<pid_t>(play.processId()), signal);
        ASSERT_TRUE(play.waitForFinished(kServerGoneGuardMs)) << "the tool hung";
        EXPECT_EQ(play.exitStatus(), QProcess::CrashExit) << play.readAllStandardError().toStdString();
        EXPECT_EQ(play.exitCode(), signal);
    }
}

// The receiving port of the test's receiver program: listed by devices, chosen by name, given the
// notes at their ticks. Every wait for a note is bounded, so a lost one fails the case.
TEST(PlayProgramOnAlsa, PlaysToAPortChosenByName)
{
    const utils::Result<std::vector<midigen::AlsaPort>> present = midigen::listAlsaOutputPorts();
    if (!present)
        GTEST_SKIP() << utils::reasonText(present.reason()).toStdString();
    midigen::testing::AlsaReceiver receiver;
    midigen::testing::ReceiverPort port;
    ASSERT_TRUE(receiver.start(port));

    const auto devices = runProgram({"devices"});
    ASSERT_EQ(devices.code, 0);
    QByteArray number;
    for (const QByteArray& line : devices.out.split('\n'))
        if (line.endsWith("\tTonvista test receiver:in"))
            number = line.left(line.indexOf('\t'));
    ASSERT_FALSE(number.isEmpty()) << "the receiver's port is listed: " << devices.out.toStdString();
    EXPECT_NE(number, "-1");

    QProcess play;
    play.start(QStringLiteral(TONVISTA_CLI_PATH), {"play", "--device", "Tonvista test receiver:in", "C4,20;E4;30"});
    ASSERT_TRUE(play.waitForStarted());
    std::vector<midigen::testing::ReceivedNote> notes; // the notes on and off, as they arrive
    while (notes.size() < 4) {
        midigen::testing::ReceivedNote note;
        ASSERT_TRUE(receiver.nextNote(note));
        notes.push_back(note);
    }
    ASSERT_TRUE(play.waitForFinished(60'000));
    EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
    // C4 struck, E4 struck 20 ticks later and held 30: both end at tick 50.
    EXPECT_TRUE(notes[0].on);
    EXPECT_EQ(notes[0].key, 48);
    EXPECT_TRUE(notes[1].on);
    EXPECT_EQ(notes[1].key, 52);
    EXPECT_FALSE(notes[2].on);
    EXPECT_FALSE(notes[3].on);
    const unsigned int start = notes.front().tick;
    EXPECT_EQ(notes[1].tick - start, 20U);
    EXPECT_EQ(notes[2].tick - start, 50U);
    EXPECT_EQ(notes[3].tick - start, 50U);
}

} // namespace
} // namespace tonvista::cli
