// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tonvista::resources {

/// The program icon: a small piano keyboard.
[[nodiscard]] QIcon programIcon();

} // namespace tonvista::resources
