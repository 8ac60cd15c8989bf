// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/fileoptions.h"

#include "utils/fileoutput.h"

namespace tonvista::cli {

// Refuses a command's output files by their names alone: first each path by itself, then each
// pair. The first problem found is reported and ends the check, so a command gets at most one
// error line from here. An empty list passes.
utils::Result<void, ExitCode> checkFileOptions(std::span<const FileOption> files, const CliContext& context)
{
    for (const FileOption& file : files) {
        if (file.path.isEmpty())
            return endWith(context.usageError(QStringLiteral("--%1 takes a file name").arg(file.option)));
        if (file.path == QLatin1String("-"))
            return endWith(context.usageError(
                QStringLiteral("--%1 writes a file, not standard output; for a file named \"-\" give ./-")
                    .arg(file.option)));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Starting after i compares each pair once and no file with itself: three files give 0-1,
        // 0-2 and 1-2.
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (utils::namesOneFile(files[i].path, files[j].path))
                return endWith(context.usageError(QStringLiteral("--%1 and --%2 name the same file, %3; give each its own")
                                                      .arg(files[i].option, files[j].option, files[j].path)));
        }
    }
    return {};
}

} // namespace tonvista::cli
