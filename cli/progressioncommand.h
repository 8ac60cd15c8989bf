// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/clicontext.h"

namespace tonvista::cli {

/// tonvista-cli progression [--tempo BPM] [--meter N/M] [--style block|arpeggio|root] [--play]
/// [--device N] [--mid FILE] [--wav FILE] TEXT
[[nodiscard]] int runProgressionCommand(const QStringList& arguments, const CliContext& context);

} // namespace tonvista::cli
