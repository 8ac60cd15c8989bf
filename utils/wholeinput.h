// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"

#include <QIODevice>

#include <string>

namespace tonvista::utils {

/// All of `in`, byte for byte, up to its end; or the reason a read failed
/// ("Is a directory", "Bad file descriptor"), so that input that cannot be
/// read is never taken for empty input.
[[nodiscard]] utils::Result<std::string> readWholeInput(QIODevice& in);

} // namespace tonvista::utils
