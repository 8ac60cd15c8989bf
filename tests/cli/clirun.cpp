// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include "cli/clirunner.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace tonvista::cli::testing {

// Runs the command line tool for tests and collects its exit code and both outputs. This function
// calls runCli on memory buffers inside the test process, while runProgram starts the built
// program as a child with its own environment and folder. holdsAFileIn inspects a running process
// through /proc, so it depends on Linux.
CliResult runInProcess(const QStringList& arguments, const QByteArray& input)
{
    QByteArray inBytes = input;
    QBuffer in(&inBytes);
    QBuffer out;
    QBuffer err;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliResult result;
    result.code = runCli(arguments, CliContext{in, out, err});
    result.out = out.data();
    result.err = err.data();
    return result;
}

CliResult runProgram(const QStringList& arguments, const QByteArray& input,
                     const QProcessEnvironment& environment, const QString& directory)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    process.start(QStringLiteral(TONVISTA_CLI_PATH), arguments);
    CliResult result;
    // A program that does not start leaves the result at its default code of -1 with empty
    // outputs.
    if (!process.waitForStarted())
        return result;
    process.write(input);
    // Ends the child's standard input; without it, a command that reads to the end of its input
    // would keep waiting.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A crash has no meaningful exit code, so it is reported as -1.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

bool holdsAFileIn(qint64 processId, const QString& folder)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(processId));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // The added slash keeps a folder such as /tmp/a from matching files in /tmp/ab.
        if (QFile::symLinkTarget(descriptors.filePath(fd)).startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace tonvista::cli::testing
