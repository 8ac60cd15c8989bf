// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/reason.h"
#include "utils/result.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace tonvista::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

/// How a command ends before its last step: after printing its help, or after reporting a usage
/// error or a failure. The reason of the Result that each step of a command gives, so a step
/// hands on either what the next step needs or the code the command exits with.
struct ExitCode {
    int code = kExitOk;
    friend bool operator==(const ExitCode&, const ExitCode&) = default;
};

/// Ends a command's steps with `code`: `return endWith(context.usageError(...));`.
[[nodiscard]] inline utils::Failure<ExitCode> endWith(int code) { return {ExitCode{code}}; }

/// Where a command reads and writes, so the tool also runs in-process (tests,
/// fuzzing) with buffers in place of the standard streams.
struct CliContext {
    QIODevice& in;
    QIODevice& out;
    QIODevice& err;

    void print(const QString& text) const { out.write(text.toUtf8()); }
    /// Writes "tonvista-cli: MESSAGE" as one line on the error stream, the
    /// message as errorText() makes it.
    void error(const QString& message) const;
    /// Reports a usage error and returns its exit code.
    [[nodiscard]] int usageError(const QString& message) const;
    /// Reports a refused or failed request and returns its exit code.
    [[nodiscard]] int failure(const QString& message) const;
    /// The same, for a request that failed for this reason.
    [[nodiscard]] int failure(const utils::Reason& reason) const;
};

} // namespace tonvista::cli
