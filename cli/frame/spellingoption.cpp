// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/spellingoption.h"

namespace tonvista::cli {

// Declares the spelling option and reads it as a yes or no, true for theory. The default is set in
// the option itself, so readSpelling() needs no case for an option that was not given.
QCommandLineOption spellingCommandLineOption()
{
    return {QStringLiteral("spelling"), QStringLiteral("theory or table."), QStringLiteral("SPELL"),
            QStringLiteral("theory")};
}

utils::Result<bool, ExitCode> readSpelling(const QCommandLineParser& parser, const QCommandLineOption& option,
                                           const CliContext& context)
{
    const QString value = parser.value(option);
    if (value == QLatin1String("table"))
        return false;
    if (value == QLatin1String("theory"))
        return true;
    // Values are compared exactly, so "Theory" or an empty value ends up here too.
    context.error(QStringLiteral("unknown spelling \"%1\"; accepted: table theory").arg(value));
    return endWith(kExitUsage);
}

} // namespace tonvista::cli
