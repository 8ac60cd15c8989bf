// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/result.h"

#include <QString>

#include <cstdint>
#include <span>

namespace tonvista::midigen {

/// The reason given when a file could not be written: "cannot write <path>: <why>".
[[nodiscard]] QString writeError(const QString& path, const QString& why);

/// Writes the bytes to path through a temporary file that replaces the old file only when complete,
/// so a failure never leaves a half file in its place.
[[nodiscard]] Status saveFile(const QString& path, std::span<const std::uint8_t> bytes);

} // namespace tonvista::midigen
