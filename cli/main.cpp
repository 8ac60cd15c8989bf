// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clirunner.h"
#include "cli/commands/progressioncommand.h"
#include "cli/sheet/runtimefolder.h"
#include "cli/sheet/sheetmodule.h"
#include "cli/frame/standardstreams.h"
#include "midigen/stream/default/sounddevices.h"
#include "midigen/stream/midioutputs.h"
#include "process/idlethreads.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    tonvista::process::letIdleThreadsSleep();
    tonvista::cli::reserveClosedStandardStreams();
    tonvista::midigen::MidiOutputs::setSource(tonvista::midigen::soundMidiOutputs);
    const auto body = [] {
        QCoreApplication::setApplicationName(QStringLiteral("tonvista-cli"));
        QFile in;
        QFile out;
        QFile err;
        if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly)
            || !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            std::fputs("tonvista-cli: cannot open the standard streams\n", stderr);
            return tonvista::cli::kExitFailed;
        }
        const tonvista::cli::CliContext context{in, out, err};
        const int code = tonvista::cli::runCli(QCoreApplication::arguments().mid(1), context);
        out.flush();
        return code;
    };
    // A chord sheet is drawn inside the sheet module's QGuiApplication; every other command stays a
    // bare QtCore tool. Without the module the sheet options alone fail, saying why.
    if (tonvista::cli::needsGuiApplication(argc, argv)) {
        if (const auto sheets = tonvista::cli::sheetModule()) {
            const tonvista::cli::RuntimeFolder runtimeFolder;
            return (*sheets)->runInGuiApplication(argc, argv, body);
        }
    }
    const QCoreApplication app(argc, argv);
    return body();
}
