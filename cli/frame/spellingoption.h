// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tonvista::cli {

/// --spelling table|theory, as chord and find take it.
[[nodiscard]] QCommandLineOption spellingCommandLineOption();

/// Whether the tones are spelled by harmony (theory, the default) rather than by the classic
/// table (table). An unknown value is reported as a usage error and fails with kExitUsage.
[[nodiscard]] utils::Result<bool, ExitCode> readSpelling(const QCommandLineParser& parser,
                                                         const QCommandLineOption& option,
                                                         const CliContext& context);

} // namespace tonvista::cli
