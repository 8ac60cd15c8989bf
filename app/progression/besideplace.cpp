// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/besideplace.h"

#include <algorithm>

namespace tonvista::app {

// Reckons with QRect's inclusive edges: beside a main window over x 0 to 99, x is 100, and a
// window 150 wide ends at 249.
QPoint besidePlace(const QRect& main, const QSize& size, const QRect& available)
{
    int x = main.right() + 1;
    if (x + size.width() - 1 > available.right()) {
        const int left = main.left() - size.width();
        x = left >= available.left() ? left : available.right() - size.width() + 1;
    }
    // Comes last, so a window wider than the screen starts at its left edge.
    x = std::max(x, available.left());
    const int y = std::max(available.top(), std::min(main.top(), available.bottom() - size.height() + 1));
    return {x, y};
}

} // namespace tonvista::app
