// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built tonvista-cli writing --wav and --mid: both files or neither, devices written in place,
// and no temporary file left by a signal.
#include "clirun.h"
#include "soundfontfolder.h"

#include "tests/support/installedsoundfont.h"
#include "tests/support/wavfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tonvista::cli {
namespace {

using testing::runProgram;

// Starts the built program as a separate process and checks what it leaves in a temporary folder
// when writing succeeds, fails or is interrupted. Tests put files with known old contents in
// place, run the tool, then compare those contents and the full folder listing, in which a
// leftover temporary file would show up. Failures come from a folder in place of a file and from a
// device that is always full; device nodes need root, so those checks are skipped without it.
const QByteArray kOld("old contents\n");
// Three notes one after another, 3 x 50 = 150 ticks in a pass.
const QString kPiece = QStringLiteral("C4,50;E4,50;G4,50;");

class PlayFiles : public testing::SoundFontFolderTest {
protected:
    // The assertions return from this helper alone; the calling test carries on, though it is
    // marked as failed.
    void writeOld(const QString& name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kOld), kOld.size());
    }
    // A file that cannot be opened reads as empty, which differs from kOld, so a lost file fails
    // the comparison.
    [[nodiscard]] QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    [[nodiscard]] std::string entries() const
    {
        // Hidden takes in names that begin with a dot and System takes in device nodes; without
        // them a temporary file or a device could be missed. Sorting by name keeps the expected
        // strings stable.
        return QDir(m_directory.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
            .join(QLatin1Char(' '))
            .toStdString();
    }
    // A character device like /dev/null (minor 3) or /dev/full (minor 7); false without root.
    [[nodiscard]] bool makeDevice(const QString& name, unsigned minor) const
    {
        return ::mknod(QFile::encodeName(path(name)).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    }

};

TEST_F(PlayFiles, TwoFilesAreWrittenBothOrNeither)
{
    writeOld(QStringLiteral("keep.mid"));
    ASSERT_TRUE(QDir(m_directory.path()).mkdir(QStringLiteral("folder")));
    // The WAV target is a folder and fails, so the MIDI file, which could have been written, has
    // to keep its old contents.
    const auto refused = runProgram({"play", "--wav", path("folder"), "--mid", path("keep.mid"), kPiece});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "tonvista-cli: cannot write " + path("folder").toUtf8() + ": Is a directory\n");
    EXPECT_EQ(contents(QStringLiteral("keep.mid")), kOld);
    EXPECT_EQ(entries(), "folder keep.mid");

    // Skipping leaves the test here; the checks above have already run.
    if (!makeDevice(QStringLiteral("full"), 7))
        GTEST_SKIP() << "mknod needs root";
    writeOld(QStringLiteral("keep.wav"));
    // The other way round: the WAV file could be written but the MIDI target has no space, so
    // keep.wav must not have been replaced by then.
    const auto full = runProgram({"play", "--wav", path("keep.wav"), "--mid", path("full"), kPiece});
    EXPECT_EQ(full.code, 1);
    EXPECT_EQ(full.err, "tonvista-cli: cannot write " + path("full").toUtf8() + ": No space left on device\n");
    EXPECT_EQ(contents(QStringLiteral("keep.wav")), kOld);
    EXPECT_EQ(entries(), "folder full keep.mid keep.wav");
}

TEST_F(PlayFiles, ADeviceIsWrittenInPlace)
{
    if (!makeDevice(QStringLiteral("null"), 3))
        GTEST_SKIP() << "mknod needs root";
    // Both outputs name the same device. Replacing the path with a finished temporary file would
    // turn it into a regular file, which the mode check below would show.
    const auto written = runProgram({"play", "--wav", path("null"), "--mid", path("null"), kPiece});
    EXPECT_EQ(written.code, 0) << written.err.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path("null")).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device is still a device";
    EXPECT_EQ(entries(), "null");
}

// 20,000 notes, ten a chord on each of 2,000 ticks, each two ticks long: over 40,000 events, far
// beyond the 5,461 of one stream buffer. The WAV lasts the whole piece and sounds to its end.
TEST_F(PlayFiles, AWavHoldsAPieceLongerThanOneBufferWhole)
{
    constexpr int kChords = 2000;
    QByteArray piece;
    for (int chord = 0; chord < kChords; ++chord)
        for (int note = 0; note < 10; ++note)
            piece += (note == 0 ? "1;N" : "0;N") + QByteArray::number(48 + 3 * note + chord % 3) + ";2,";
    const auto written = runProgram({"play", "--wav", path("long.wav"), "-"}, piece);
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    EXPECT_TRUE(written.err.isEmpty());
    const midigen::testing::WavFile wav = midigen::testing::WavFile::read(path("long.wav"));
    ASSERT_TRUE(wav.opened);
    // The last chord starts on tick 2,000 and ends two ticks later; a tick is 441 frames, and one
    // second of ring-out follows.
    constexpr std::int64_t kPassTicks = kChords + 2;
    EXPECT_EQ(wav.info.frames, kPassTicks * 441 + 44100);
    EXPECT_GT(wav.peak((kChords - 10) * 441, kPassTicks * 441), 1000) << "the last chords sound";
}

// A rendering stopped by a signal ends as the signal asks, keeps the old file, and leaves no
// temporary file beside it.
TEST_F(PlayFiles, AnInterruptedRenderingLeavesNoTemporaryFile)
{
    writeOld(QStringLiteral("out.wav"));
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(number);
        QProcess play;
        play.setChildProcessModifier([] {
            for (const int signal : {SIGINT, SIGTERM, SIGHUP})
                std::signal(signal, SIG_DFL);
        });
        play.start(QStringLiteral(TONVISTA_CLI_PATH), {"play", "--wav", path("out.wav"), "--loops", "3000", kPiece});
        ASSERT_TRUE(play.waitForStarted());
        // Polled until the rendering has begun: the program holds its temporary file in the folder.
        const QDeadlineTimer guard(60'000); // only against a hang
        const auto holds = [&] { return testing::holdsAFileIn(play.processId(), m_directory.path()); };
        while (!guard.hasExpired() && play.state() == QProcess::Running && !holds())
            QThread::usleep(200);
        ASSERT_TRUE(holds()) << "no temporary file appeared";
        ::kill(static_cast<pid_t>(play.processId()), number);
        ASSERT_TRUE(play.waitForFinished(60'000));
        EXPECT_EQ(play.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(play.exitCode(), number);
        EXPECT_EQ(entries(), "out.wav");
        EXPECT_EQ(contents(QStringLiteral("out.wav")), kOld);
    }
}

} // namespace
} // namespace tonvista::cli
