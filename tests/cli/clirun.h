// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace tonvista::cli::testing {

struct CliResult {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs the tool in-process with these arguments and standard input.
CliResult runInProcess(const QStringList& arguments, const QByteArray& input = {});
/// Runs the built tonvista-cli program, in `directory` unless that is empty.
CliResult runProgram(const QStringList& arguments, const QByteArray& input = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                     const QString& directory = {});
/// Whether the process has a file of `folder` open, named or not (O_TMPFILE): a temporary file
/// it writes.
bool holdsAFileIn(qint64 processId, const QString& folder);

} // namespace tonvista::cli::testing
