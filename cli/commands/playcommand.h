// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

namespace tonvista::cli {

/// tonvista-cli play [PROPS] [--device N] [--wav FILE] [--mid FILE] (PLAYSTRING | --note N)
[[nodiscard]] int runPlayCommand(const QStringList& arguments, const CliContext& context);


} // namespace tonvista::cli
