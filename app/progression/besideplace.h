// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tonvista::app {

/// Where a window of `size` goes beside the window framed by `main`, on a screen whose free area
/// is `available`: to its right where that fits, else to its left, else as far right as the screen
/// allows; level with its top, moved up or down only as far as keeps it on the screen.
[[nodiscard]] QPoint besidePlace(const QRect& main, const QSize& size, const QRect& available);

} // namespace tonvista::app
