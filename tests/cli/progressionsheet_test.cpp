// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <utility>
#include <sys/stat.h>

namespace tonvista::cli {
namespace {

// A desktop session's runtime folder, so Qt's off-screen platform has nothing to warn about.
class ProgressionSheet : public ::testing::Test {
protected:
    // The body runs after every member is built, so m_runtime exists here although it is declared
    // below m_environment. Only the copy of the environment is changed; the test process keeps its
    // own variables.
    ProgressionSheet()
    {
        // Qt warns on standard error about a runtime folder that others may enter, and several
        // tests compare standard error to the letter.
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        // A temporary folder for this test alone, so that entries() can show what the program left
        // there without the files of other processes in between.
        m_environment.insert("TMPDIR", m_temporary.path());
    }
    testing::CliResult run(const QStringList& arguments) { return testing::runProgram(arguments, {}, m_environment); }

    // Only joins the names and checks nothing, so "no/such/dir/a.png" is a valid argument for a
    // path that cannot be written.
    [[nodiscard]] QString path(const char* name) const { return m_directory.filePath(QLatin1String(name)); }
    // An ASSERT here leaves only this helper and marks the test as failed. The file is closed when
    // `file` goes out of scope, so the old bytes are on disk before a program is started.
    void writeOld(const char* name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kOld), kOld.size());
    }
    // The names in the folder, and in the temporary folder the program is given.
    [[nodiscard]] std::string entries() const
    {
        // Hidden finds temporary files that start with a dot, and System finds pipes: without it
        // the "fifo" of the signal test would be missing from the list.
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QStringList names = QDir(m_directory.path()).entryList(filter, QDir::Name);
        for (const QString& name : QDir(m_temporary.path()).entryList(filter, QDir::Name))
            names << QStringLiteral("tmp/") + name;
        // Both lists are sorted, so the result can be compared as one string: a file x left in the
        // temporary folder beside a kept sheet gives "keep.pdf tmp/x".
        return names.join(QLatin1Char(' ')).toStdString();
    }

    // Starts with neither "%PDF-" nor "MThd", so a file that was kept cannot pass for one that was
    // written.
    static inline const QByteArray kOld = QByteArrayLiteral("old contents\n");
    QTemporaryDir m_directory;
    QTemporaryDir m_temporary;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();

private:
    // Not listed by entries(): what a program puts in its runtime folder does not count as left
    // behind.
    QTemporaryDir m_runtime;
};

// A file that cannot be opened reads as empty. The comparisons with kOld and with a format's first
// bytes then fail, so a missing file is never taken for a good one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ProgressionSheet, WritesThePdfSvgAndPngSheets)
{
    const QString pdf = m_directory.filePath("sheet.pdf");
    const QString svg = m_directory.filePath("sheet.svg");
    const QString png = m_directory.filePath("sheet.png");
    // Mixes the two ways to give a value, "--pdf file" and "--svg=file", in one command.
    const auto result = run({"progression", "--pdf", pdf, "--svg=" + svg, "--png", png, "--paper", "letter",
                                    "--title", "Blues in F", "F7 | Bb7 | F7 | C7 Bb7"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(contents(pdf).startsWith("%PDF-"));
    // The title must stand in the SVG as text in one piece, not as drawn outlines.
    EXPECT_NE(contents(svg).indexOf("Blues in F"), -1);
    QImage image;
    ASSERT_TRUE(image.loadFromData(contents(png), "PNG"));
    EXPECT_EQ(image.width(), 1275) << "Letter's 8.5 inches at 150 dots per inch";
    EXPECT_TRUE(result.out.startsWith("[{\"symbol\": \"F7\""));
}

TEST_F(ProgressionSheet, DrawsOneChordWithItsInversions)
{
    const QString png = m_directory.filePath("c7.png");
    const auto result = run({"progression", "--inversions", "--png", png, "C7"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    QImage image;
    EXPECT_TRUE(image.loadFromData(contents(png), "PNG"));
    // The same options with two symbols. Exit code 2 stands for a command that is refused as
    // given, 1 for one that failed while it was carried out, as with the unwritable path in the
    // next test.
    const auto two = run({"progression", "--inversions", "--png", png, "C G"});
    EXPECT_EQ(two.code, 2);
    EXPECT_EQ(two.err.toStdString(), "tonvista-cli: --inversions takes one chord symbol, not 2\n");
}

TEST_F(ProgressionSheet, RefusesAPaperItDoesNotKnowAndAFileItCannotWrite)
{
    const auto paper = run({"progression", "--png", m_directory.filePath("a.png"), "--paper", "a5", "C"});
    EXPECT_EQ(paper.code, 2);
    EXPECT_EQ(paper.err.toStdString(), "tonvista-cli: --paper takes a4 or letter, not \"a5\"\n");
    const auto missing = run({"progression", "--pdf", m_directory.filePath("no/such/dir/a.pdf"), "C"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.startsWith("tonvista-cli: cannot write ")) << missing.err.toStdString();
}

// All files of one command or none: a sheet that cannot be written leaves the others as they were.
TEST_F(ProgressionSheet, WritesEverySheetOrNone)
{
    writeOld("keep.pdf");
    writeOld("keep.mid");
    // Only the PNG's folder is missing. The PDF and the MIDI file could both be written, so they
    // stay old only if no file is put in place before all of them are ready.
    const auto failed = run({"progression", "--pdf", path("keep.pdf"), "--mid", path("keep.mid"), "--png",
                             path("no/such/dir/a.png"), "C G"});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.startsWith("tonvista-cli: cannot write " + path("no/such/dir/a.png").toUtf8()))
        << failed.err.toStdString();
    EXPECT_EQ(contents(path("keep.pdf")), kOld);
    EXPECT_EQ(contents(path("keep.mid")), kOld);
    EXPECT_EQ(entries(), "keep.mid keep.pdf");

    // The same two files without the bad third one: they are replaced now, so it was the failure
    // that kept them above, not a refusal to overwrite.
    const auto written = run({"progression", "--pdf", path("keep.pdf"), "--mid", path("keep.mid"), "C G"});
    EXPECT_EQ(written.code, 0) << written.err.toStdString();
    EXPECT_TRUE(contents(path("keep.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(contents(path("keep.mid")).startsWith("MThd"));
}

// A signal while the sheets are on their way (a pipe that no program reads yet) ends the program
// as it asks, with every old file kept and no temporary file left, in the folder or in $TMPDIR.
TEST_F(ProgressionSheet, ASignalBeforeThePipeIsReadLeavesEveryFileAsItWas)
{
    writeOld("keep.pdf");
    // Opening a pipe for writing blocks until some program opens it for reading. None does here,
    // so the program stays halfway through its output for as long as the test needs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    QProcessEnvironment withoutRuntimeFolder = m_environment;
    // Changed in a copy, as the first two cases still need the variable.
    withoutRuntimeFolder.remove("XDG_RUNTIME_DIR");
    for (const auto& [number, environment] : {std::pair{SIGINT, m_environment}, std::pair{SIGTERM, m_environment},
                                              std::pair{SIGTERM, withoutRuntimeFolder}}) {
        SCOPED_TRACE(number);
        SCOPED_TRACE(environment.contains("XDG_RUNTIME_DIR") ? "with a runtime folder" : "without a runtime folder");
        QProcess progression;
        progression.setProcessEnvironment(environment);
        // Runs in the child before the program is started. An ignored signal stays ignored across
        // exec, so a test run started with SIGINT ignored would hand that on and the program would
        // never end.
        progression.setChildProcessModifier([] {
            for (const int signal : {SIGINT, SIGTERM})
                std::signal(signal, SIG_DFL);
        });
        progression.start(QStringLiteral(TONVISTA_CLI_PATH),
                          {"progression", "--pdf", path("keep.pdf"), "--svg", path("fifo"), "C G"});
        ASSERT_TRUE(progression.waitForStarted());
        // Polled until the pipe's sheet waits in its temporary file for a reader.
        const QDeadlineTimer guard(60'000); // only against a hang
        const auto holds = [&] { return testing::holdsAFileIn(progression.processId(), m_temporary.path()); };
        while (!guard.hasExpired() && progression.state() == QProcess::Running && !holds())
            QThread::usleep(200);
        // The signal is sent only once the temporary file is there. Sent earlier, it would end a
        // program that has nothing to clean up, and the test would prove nothing.
        ASSERT_TRUE(holds()) << progression.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(progression.processId()), number);
        ASSERT_TRUE(progression.waitForFinished(60'000));
        // QProcess reports a death by signal as CrashExit, with the signal's number as exit code.
        // A program that cleans up and then calls exit() would show NormalExit, so it has to die
        // of the signal itself.
        EXPECT_EQ(progression.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(progression.exitCode(), number);
        EXPECT_EQ(contents(path("keep.pdf")), kOld);
        // The pipe was made by the test and stays. The next round starts from this same folder, so
        // it relies on nothing being left over.
        EXPECT_EQ(entries(), "fifo keep.pdf");
    }
}

// Qt's platform start wants a session's runtime folder: without one in the environment the tool
// says nothing of it and leaves no folder behind.
TEST_F(ProgressionSheet, WithoutARuntimeFolderSaysNothingAndLeavesNothing)
{
    m_environment.remove("XDG_RUNTIME_DIR");
    const auto result = run({"progression", "--png", path("c.png"), "--svg", path("c.svg"), "C"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err.toStdString(), "");
    EXPECT_EQ(entries(), "c.png c.svg");
}

// Two options that name one file would keep only one of them; "-" is no file here.
TEST_F(ProgressionSheet, RefusesOneFileForTwoOutputsAndStandardOutput)
{
    writeOld("a.mid");
    // A symbolic link: "link.mid" and "a.mid" differ as text but are one file, so comparing the
    // paths as written is not enough.
    ASSERT_TRUE(QFile::link(path("a.mid"), path("link.mid")));
    struct Case {
        QStringList arguments;
        const char* error;
    };
    // In the third case neither file exists yet, so only the resolved paths can show that they are
    // the same. Its message names --png first although --wav was given first: the order is the
    // program's, not that of the arguments.
    const Case cases[] = {
        {{"--pdf", path("x.pdf"), "--svg", path("x.pdf")}, "--pdf and --svg name the same file"},
        {{"--mid", path("a.mid"), "--wav", path("link.mid")}, "--mid and --wav name the same file"},
        {{"--wav", path("sub/../new.wav"), "--png", path("new.wav")}, "--png and --wav name the same file"},
        {{"--mid", "-"}, "--mid writes a file, not standard output"},
        {{"--pdf", "-"}, "--pdf writes a file, not standard output"},
    };
    // Must exist before the runs, as "sub/../new.wav" leads through it; it is therefore part of
    // the expected entries.
    ASSERT_TRUE(QDir(m_directory.path()).mkdir(QStringLiteral("sub")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto refused = run(QStringList{"progression"} + c.arguments + QStringList{"C"});
        EXPECT_EQ(refused.code, 2);
        // Compares only the start, since the message about "-" goes on with advice, as the play
        // command's full text below shows.
        EXPECT_TRUE(refused.err.startsWith(QByteArray("tonvista-cli: ") + c.error)) << refused.err.toStdString();
        EXPECT_EQ(contents(path("a.mid")), kOld);
        EXPECT_EQ(entries(), "a.mid link.mid sub");
    }
    // The play command, as its files are written for a progression too.
    const auto refused = testing::runProgram({"play", "--mid", path("a.mid"), "--wav", path("a.mid"), "C4"});
    // Here --wav is named before --mid, the other way round from the progression command.
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.startsWith("tonvista-cli: --wav and --mid name the same file")) << refused.err.toStdString();
    const auto dash = testing::runProgram({"play", "--mid", "-", "C4"});
    EXPECT_EQ(dash.code, 2);
    EXPECT_EQ(dash.err, "tonvista-cli: --mid writes a file, not standard output; for a file named \"-\" give ./-\n");
    EXPECT_EQ(entries(), "a.mid link.mid sub");
}

} // namespace
} // namespace tonvista::cli
