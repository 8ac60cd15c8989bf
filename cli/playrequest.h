// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/clicontext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdint>
#include <optional>
#include <string>

namespace tonvista::cli {

/// What a play command is asked to play: a play string, or with --note a
/// single note number.
struct PlayRequest {
    std::string playString;
    std::optional<std::int32_t> note;
};

/// Reads the command's PLAYSTRING (all of standard input for "-") or, where
/// the command has `noteOption`, --note N in its place. Returns the exit
/// code of a usage error, after reporting it, instead.
[[nodiscard]] std::optional<int> readPlayRequest(const QCommandLineParser& parser,
                                                 const QCommandLineOption* noteOption,
                                                 const QString& command,
                                                 const CliContext& context, PlayRequest& request);

} // namespace tonvista::cli
