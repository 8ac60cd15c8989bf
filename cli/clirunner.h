// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

namespace tonvista::cli {

/// Runs tonvista-cli with its arguments (the program name not included) and
/// returns its exit code.
[[nodiscard]] int runCli(const QStringList& arguments, const CliContext& context);

} // namespace tonvista::cli
