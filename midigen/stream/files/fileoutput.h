// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace tonvista::midigen {

/// Whether a file was written, and if not, why in one sentence.
struct FileOutputResult {
    bool ok = false;
    QString error;
};

/// Writes the bytes to path through a temporary file that replaces the old file only when complete,
/// so a failure never leaves a half file in its place.
[[nodiscard]] FileOutputResult saveFile(const QString& path, std::span<const std::uint8_t> bytes);

} // namespace tonvista::midigen
