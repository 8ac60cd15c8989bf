// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

namespace tonvista::cli {

/// tonvista-cli progression [--tempo BPM] [--meter N/M] [--style block|arpeggio|root] [--play]
/// [--device N] [--mid FILE] [--wav FILE] [--pdf FILE] [--svg FILE] [--png FILE] TEXT
[[nodiscard]] int runProgressionCommand(const QStringList& arguments, const CliContext& context);

/// Whether the program's arguments ask the progression command for a chord sheet, whose text
/// needs a QGuiApplication in place of the QCoreApplication of every other command.
[[nodiscard]] bool needsGuiApplication(int argc, char** argv);

} // namespace tonvista::cli
