// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written and input that cannot be read are failures, in-process and for the
// built program on closed, full and broken standard streams.
#include "cli/clirunner.h"
#include "clirun.h"

#include <QBuffer>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iterator>

namespace tonvista::cli {
namespace {

// A device every write to which fails, as one on a full disk does.
class FullDevice final : public QIODevice {
public:
    // Opened on construction, so a test can hand the device over as it stands.
    FullDevice() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A QIODevice reports failure by returning -1. The text set here is what errorString() then
    // gives, and the tests below look for it at the end of the error line.
    qint64 writeData(const char*, qint64) override
    {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

// A device every read from which fails, as a directory does.
class UnreadableDevice final : public QIODevice {
public:
    UnreadableDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

protected:
    // Returning -1 says error, where 0 would say that no data is there. readAll() gives an empty
    // array in both cases, so the error string is what tells a failed read from an empty input.
    qint64 readData(char*, qint64) override
    {
        setErrorString(QStringLiteral("Is a directory"));
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// Only the error stream is collected here. The caller owns `in` and `out`, must have opened them,
// and looks for the output in its own device, not in result.out.
testing::CliResult runWith(const QStringList& arguments, QIODevice& in, QIODevice& out)
{
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    testing::CliResult result;
    result.code = runCli(arguments, CliContext{in, out, err});
    result.err = err.data();
    return result;
}

// The built program under bash, "$0" being the program: `script` redirects its streams.
testing::CliResult runInShell(const QString& script, const QStringList& arguments = {})
{
    // The tests compare the system's error texts word for word, so the locale is fixed to C. The
    // rest of the environment is inherited, PATH included, which the scripts need to find head.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess shell;
    shell.setProcessEnvironment(environment);
    // After -c and the script, bash takes the next argument as $0 and the rest as "$@". With
    // {"parse", "C4"} the script "$0" "$@" >/dev/full runs the program as parse C4, with no
    // quoting of the arguments needed.
    shell.start(QStringLiteral("/bin/bash"),
                QStringList{QStringLiteral("-c"), script, QStringLiteral(TONVISTA_CLI_PATH)} + arguments);
    testing::CliResult result;
    // A shell that does not start or runs past a minute gives an untouched result. One still
    // running is killed when `shell` is destroyed.
    if (!shell.waitForStarted() || !shell.waitForFinished(60000))
        return result;
    // exitCode() means something only after a normal exit, so a shell that a signal ended gives
    // -1, which no test here expects.
    result.code = shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
    result.out = shell.readAllStandardOutput();
    result.err = shell.readAllStandardError();
    return result;
}

// Each of these writes to standard output when it succeeds, so an output that fails has to show in
// every one.
const QStringList kPrintingCommands[] = {
    {"chord", "C", "maj"}, {"find", "C4", "E4", "G4"}, {"parse", "C4"}, {"render", "C4"},
    {"render", "--raw", "C4"}, {"--help"}, {"--version"}, {"parse", "--help"},
};

TEST(OutputErrors, AFailedWriteIsAWriteErrorOnOneLine)
{
    for (const QStringList& arguments : kPrintingCommands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QBuffer in;
        in.open(QIODevice::ReadOnly);
        FullDevice out;
        const auto result = runWith(arguments, in, out);
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err, "tonvista-cli: write error: No space left on device\n");
    }
}

TEST(OutputErrors, TheProgramFailsOnAFullOrClosedOutput)
{
    // One slot more than the shared list: its eight entries go to 0 to 7 and "devices" to 8.
    QStringList commands[std::size(kPrintingCommands) + 1];
    std::copy(std::begin(kPrintingCommands), std::end(kPrintingCommands), commands);
    commands[std::size(kPrintingCommands)] = {"devices"};
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // /dev/full opens normally and fails each write with ENOSPC, whereas >&- below starts the
        // program with no descriptor 1 at all, so that a write fails with EBADF.
        const auto full = runInShell(QStringLiteral(R"("$0" "$@" >/dev/full)"), arguments);
        EXPECT_EQ(full.code, 1);
        EXPECT_EQ(full.err, "tonvista-cli: write error: No space left on device\n");
        const auto closed = runInShell(QStringLiteral(R"("$0" "$@" >&-)"), arguments);
        EXPECT_EQ(closed.code, 1);
        EXPECT_EQ(closed.err, "tonvista-cli: write error: Bad file descriptor\n");
    }
}

TEST(OutputErrors, ABrokenPipeEndsTheProgramAsSigpipeDoes)
{
    // Far more output than a pipe holds, after the reader has gone.
    const auto result = runInShell(QStringLiteral(R"(printf 'C4,%.0s' {1..100000} | "$0" parse - | head -c 1;)"
                                                  R"( exit ${PIPESTATUS[1]})"));
    // PIPESTATUS[1] is the program, between printf at 0 and head at 2. Bash reports death by a
    // signal as 128 plus its number, on Linux 128 + 13 = 141. An ordinary write error would give
    // 1.
    EXPECT_EQ(result.code, 128 + SIGPIPE);
    EXPECT_EQ(result.out, "{");
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
}

TEST(InputErrors, UnreadableInputIsAReadErrorNotAnEmptyPiece)
{
    for (const char* command : {"parse", "render", "progression"}) {
        SCOPED_TRACE(command);
        UnreadableDevice in;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const auto result = runWith({command, "-"}, in, out);
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(out.data().isEmpty());
        EXPECT_EQ(result.err, "tonvista-cli: read error: Is a directory\n");

        // The root directory can be opened for reading, but reading from it fails with EISDIR, so
        // the error comes from the read and not from the redirection.
        const auto directory = runInShell(QStringLiteral(R"("$0" "$@" < /)"), {command, "-"});
        EXPECT_EQ(directory.code, 1);
        EXPECT_TRUE(directory.out.isEmpty());
        EXPECT_EQ(directory.err, "tonvista-cli: read error: Is a directory\n");
        const auto closed = runInShell(QStringLiteral(R"("$0" "$@" <&-)"), {command, "-"});
        EXPECT_EQ(closed.code, 1);
        EXPECT_TRUE(closed.out.isEmpty());
        EXPECT_EQ(closed.err, "tonvista-cli: read error: Bad file descriptor\n");
    }
    // A closed input that is not read does not matter.
    EXPECT_EQ(runInShell(QStringLiteral(R"("$0" "$@" <&-)"), {"parse", "C4"}).code, 0);
}

} // namespace
} // namespace tonvista::cli
