// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clicontext.h"

namespace tonvista::cli {

void CliContext::error(const QString& message) const
{
    // One line, whatever the message holds.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    err.write(QStringLiteral("tonvista-cli: %1\n").arg(line).toUtf8());
}

int CliContext::usageError(const QString& message) const
{
    error(message);
    return kExitUsage;
}

int CliContext::failure(const QString& message) const
{
    error(message);
    return kExitFailed;
}

} // namespace tonvista::cli
