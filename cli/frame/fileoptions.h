// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <QString>

#include <span>

namespace tonvista::cli {

/// An option that names a file the command writes, as given.
struct FileOption {
    QString option; ///< its name, without the dashes
    QString path;
};

/// Checks the files a command is to write before anything is made: each names a file (not an
/// empty name; not "-", which names standard output elsewhere but is no file here), and no two
/// name one file, of which only one would be kept. Fails with the usage error reported.
[[nodiscard]] utils::Result<void, ExitCode> checkFileOptions(std::span<const FileOption> files,
                                                             const CliContext& context);

} // namespace tonvista::cli
