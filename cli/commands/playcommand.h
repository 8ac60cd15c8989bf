// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <span>

namespace tonvista::utils {
class FileOutput;
} // namespace tonvista::utils

namespace tonvista::cli {

/// tonvista-cli play [PROPS] [--device N] [--wav FILE] [--mid FILE] (PLAYSTRING | --note N)
[[nodiscard]] int runPlayCommand(const QStringList& arguments, const CliContext& context);
/// The same, with outputs of the caller's, written and not yet in place, that go in place with
/// the piece's files, all of them or none (a chord sheet with its MIDI file); played live, they
/// go in place before the piece plays.
[[nodiscard]] int runPlayCommand(const QStringList& arguments, const CliContext& context,
                                 std::span<utils::FileOutput* const> alsoCommitted);


} // namespace tonvista::cli
