// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/clicontext.h"

#include "cli/frame/errortext.h"
#include "utils/reasontext.h"

namespace tonvista::cli {

// Turns messages into the tool's error lines and exit codes: error() adds the prefix and line
// break outside errorText(), which makes breaks inside the message spaces, and the other methods
// report through error() before returning their code.
void CliContext::error(const QString& message) const
{
    err.write(QStringLiteral("tonvista-cli: %1\n").arg(errorText(message)).toUtf8());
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

int CliContext::failure(const utils::Reason& reason) const { return failure(utils::reasonText(reason)); }

} // namespace tonvista::cli
