// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <QCommandLineParser>

#include <cstdint>
#include <limits>
#include <optional>

namespace tonvista::cli {

/// Parses a command's arguments (the command name not included). Fails when
/// the command is done already: with 0 after printing `help` for --help, with
/// 2 after reporting a usage error.
[[nodiscard]] utils::Result<void, ExitCode> parseCommandLine(QCommandLineParser& parser,
                                                             const QStringList& arguments,
                                                             const QString& help, const CliContext& context);

/// A whole decimal integer from min to max, sign allowed, nothing else.
[[nodiscard]] std::optional<std::int64_t> parseInteger(const QString& text, std::int64_t min,
                                                       std::int64_t max);

/// The value `text` of option --`name` as parseInteger reads it. When it is
/// not such a number, reports the usage error "--NAME takes a whole number
/// from MIN to MAX, not "TEXT"" and fails with kExitUsage.
[[nodiscard]] utils::Result<std::int64_t, ExitCode> parseIntegerOption(
    const QString& name, const QString& text, const CliContext& context,
    std::int64_t min = std::numeric_limits<std::int32_t>::min(),
    std::int64_t max = std::numeric_limits<std::int32_t>::max());

} // namespace tonvista::cli
