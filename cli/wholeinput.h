// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/result.h"

#include <QIODevice>

#include <string>

namespace tonvista::cli {

/// All of `in`, byte for byte, up to its end; or the reason a read failed
/// ("Is a directory", "Bad file descriptor"), so that input that cannot be
/// read is never taken for empty input.
[[nodiscard]] midigen::Result<std::string> readWholeInput(QIODevice& in);

} // namespace tonvista::cli
