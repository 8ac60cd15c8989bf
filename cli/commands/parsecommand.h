// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

namespace tonvista::cli {

/// tonvista-cli parse [PROPS] PLAYSTRING
[[nodiscard]] int runParseCommand(const QStringList& arguments, const CliContext& context);

} // namespace tonvista::cli
