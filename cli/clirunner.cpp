// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clirunner.h"

#include "chords/theory/notetables.h"
#include "cli/commands/chordcommand.h"
#include "cli/commands/devicescommand.h"
#include "cli/commands/findcommand.h"
#include "cli/frame/outputsink.h"
#include "cli/commands/parsecommand.h"
#include "cli/commands/playcommand.h"
#include "cli/commands/progressioncommand.h"
#include "cli/commands/rendercommand.h"
#include "utils/reasontext.h"

#include <QList>

#include <algorithm>
#include <array>

namespace tonvista::cli {

namespace {

// Runs the command that the first argument names, picking it from a fixed table and handing it the
// remaining arguments. The same table feeds the help text and the list of accepted names in error
// messages, so an entry added to it shows up in all three places. runCli wraps the caller's output
// in an OutputSink, lets runCommand work against that sink, and finishes the sink before it
// settles the exit code.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments, const CliContext& context);
};

constexpr std::array kCommands{
    Command{"chord", "build a chord, or read a chord symbol, and print it as JSON", &runChordCommand},
    Command{"parse", "parse a play string and print its events as JSON", &runParseCommand},
    Command{"render", "print the MIDI stream events of a play string or a note", &runRenderCommand},
    Command{"play", "play a piece or a note, or write it to a WAV or MIDI file", &runPlayCommand},
    Command{"devices", "list the MIDI output devices", &runDevicesCommand},
    Command{"find", "name the chords that notes make, as JSON", &runFindCommand},
    Command{"progression", "voice a chord progression for two hands, print it as JSON, play or write it",
            &runProgressionCommand},
};

struct Row {
    QString term;
    QString description;
};

// Rows of two columns, every description starting in the same column.
QString table(const QList<Row>& rows)
{
    // The longest term sets the width; without rows it stays 0 and the text is empty. Among the
    // options "-h, --help" gives 10, so "--version" with its 9 characters gets one space of
    // padding.
    qsizetype width = 0;
    for (const Row& row : rows)
        width = std::max(width, row.term.size());
    QString text;
    // A negative field width makes arg pad on the right, which keeps the terms left-aligned.
    for (const Row& row : rows)
        text += QStringLiteral("  %1  %2\n").arg(row.term, -static_cast<int>(width)).arg(row.description);
    return text;
}

QString overview()
{
    QList<Row> commands;
    for (const Command& command : kCommands)
        commands.append({QLatin1String(command.name), QLatin1String(command.summary)});
    const QList<Row> options{
        {QStringLiteral("-h, --help"), QStringLiteral("Show this help; COMMAND --help shows a command's own.")},
        {QStringLiteral("--version"), QStringLiteral("Show the version.")},
    };
    return QStringLiteral(
               "Usage: tonvista-cli COMMAND [ARGUMENTS]\n"
               "\n"
               "The command-line front of Tonvista's chord engine and tone generator.\n"
               "\n"
               "Commands:\n")
        + table(commands)
        + QStringLiteral("\nOptions:\n") + table(options);
}

QString commandNames()
{
    QStringList names;
    for (const Command& command : kCommands)
        names.append(QLatin1String(command.name));
    return names.join(QLatin1Char(' '));
}

int runCommand(const QStringList& arguments, const CliContext& context)
{
    if (arguments.isEmpty())
        return context.usageError(QStringLiteral("a command is needed; accepted: %1 (see --help)")
                                      .arg(commandNames()));
    const QString& first = arguments.first();
    // Arguments after a help request are ignored, whereas --version refuses them.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")
        || first == QLatin1String("help")) {
        context.print(overview());
        return kExitOk;
    }
    if (first == QLatin1String("--version")) {
        if (arguments.size() > 1)
            return context.usageError(QStringLiteral("--version takes no arguments, not \"%1\" (see --help)")
                                          .arg(arguments[1]));
        context.print(QString::fromLatin1(chords::versiontext.data(),
                                          static_cast<qsizetype>(chords::versiontext.size()))
                      + QLatin1Char('\n'));
        return kExitOk;
    }
    // Names match exactly, case included. mid(1) drops the command's own name, so a command sees
    // only what follows it.
    for (const Command& command : kCommands)
        if (first == QLatin1String(command.name))
            return command.run(arguments.mid(1), context);
    // Both texts go into one arg call, so a "%2" typed by the user stays as typed instead of being
    // replaced by the names.
    return context.usageError(
        QStringLiteral("unknown command \"%1\"; accepted: %2").arg(first, commandNames()));
}

} // namespace

int runCli(const QStringList& arguments, const CliContext& context)
{
    OutputSink out(context.out);
    // Only the output is swapped for the sink; messages to err do not pass through it.
    const int code = runCommand(arguments, CliContext{context.in, out, context.err});
    // This has to follow the command, whose output goes through the sink. A failed write replaces
    // the command's own code, even kExitOk, so a caller never takes lost output for success.
    if (const utils::Status written = out.finish(); !written)
        return context.failure(QStringLiteral("write error: %1").arg(utils::reasonText(written.reason())));
    return code;
}

} // namespace tonvista::cli
