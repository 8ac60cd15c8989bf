// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clirunner.h"

#include "chords/notetables.h"
#include "cli/chordcommand.h"
#include "cli/devicescommand.h"
#include "cli/findcommand.h"
#include "cli/parsecommand.h"
#include "cli/playcommand.h"
#include "cli/progressioncommand.h"
#include "cli/rendercommand.h"

#include <array>

namespace tonvista::cli {

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments, const CliContext& context);
};

constexpr std::array kCommands{
    Command{"chord", "ROOT FORMULA [--invert N]  build a chord and print it as JSON",
            &runChordCommand},
    Command{"parse", "[PROPS] PLAYSTRING  parse a play string and print its events as JSON",
            &runParseCommand},
    Command{"render", "[PROPS] [--raw] (PLAYSTRING | --note N)  print the MIDI stream events",
            &runRenderCommand},
    Command{"play", "[PROPS] [--device N] [--wav FILE] [--mid FILE] (PLAYSTRING | --note N)\n"
                    "         play it, or write it to a WAV or MIDI file",
            &runPlayCommand},
    Command{"devices", "list the MIDI output devices", &runDevicesCommand},
    Command{"find", "[--flats] NOTE...  name the chords that notes make, as JSON",
            &runFindCommand},
    Command{"progression", "[--tempo BPM] [--meter N/M] [--style S] [--play] [--mid FILE] [--wav FILE] TEXT\n"
                           "         voice-lead a chord progression, print it as JSON, play or write it",
            &runProgressionCommand},
};

QString overview()
{
    QString text = QStringLiteral(
        "Usage: tonvista-cli COMMAND [ARGUMENTS]\n"
        "\n"
        "The command-line front of Tonvista's chord engine and tone generator.\n"
        "\n"
        "Commands:\n");
    for (const Command& command : kCommands)
        text += QStringLiteral("  %1 %2\n").arg(QLatin1String(command.name), -7).arg(QLatin1String(command.summary));
    text += QStringLiteral(
        "\n"
        "Options:\n"
        "  -h, --help     Show this help; COMMAND --help shows a command's own.\n"
        "  --version      Show the version.\n");
    return text;
}

QString commandNames()
{
    QStringList names;
    for (const Command& command : kCommands)
        names.append(QLatin1String(command.name));
    return names.join(QLatin1Char(' '));
}

} // namespace

int runCli(const QStringList& arguments, const CliContext& context)
{
    if (arguments.isEmpty())
        return context.usageError(QStringLiteral("a command is needed; accepted: %1 (see --help)")
                                      .arg(commandNames()));
    const QString& first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")
        || first == QLatin1String("help")) {
        context.print(overview());
        return kExitOk;
    }
    if (first == QLatin1String("--version")) {
        context.print(QString::fromLatin1(chords::versiontext.data(),
                                          static_cast<qsizetype>(chords::versiontext.size()))
                      + QLatin1Char('\n'));
        return kExitOk;
    }
    for (const Command& command : kCommands)
        if (first == QLatin1String(command.name))
            return command.run(arguments.mid(1), context);
    return context.usageError(
        QStringLiteral("unknown command \"%1\"; accepted: %2").arg(first, commandNames()));
}

} // namespace tonvista::cli
