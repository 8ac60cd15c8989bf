// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tonvista::app::testing {

/// A tiny tmpfs mounted on a directory for as long as the object lives: a
/// disk that fills up, or a folder that even root cannot write. Mounting needs
/// the right to mount; `error()` tells why it failed.
class TmpfsMount {
public:
    TmpfsMount(const QString& directory, int kilobytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] const QString& error() const { return m_error; }
    /// Makes the file system read-only; false when that fails.
    bool makeReadOnly();
    /// Writes a file that takes all the space that is left.
    void fill();

private:
    QString m_directory;
    QString m_options;
    QString m_error;
    bool m_mounted = false;
};

} // namespace tonvista::app::testing
