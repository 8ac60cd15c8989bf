// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clirunner.h"
#include "cli/progressioncommand.h"
#include "cli/standardstreams.h"
#include "midigen/stream/default/devicemidisystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    tonvista::cli::reserveClosedStandardStreams();
    const tonvista::midigen::ScopedMidiSystem midi(tonvista::midigen::defaultMidiSystem());
    // A chord sheet is drawn off screen; every other command stays a bare QtCore tool.
    const bool gui = tonvista::cli::needsGuiApplication(argc, argv);
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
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
}
