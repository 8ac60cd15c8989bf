// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/color.h"

namespace tonvista::chords {

/// The drawing operations the keyboard picture needs. `rectangle` follows the
/// Windows Rectangle rule with a one-pixel solid pen: it covers columns x1 to
/// x2 - 1 and rows y1 to y2 - 1, paints its outermost ring in the pen colour and
/// fills the inside with the brush colour; column x2 and row y2 stay untouched.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setBrushSolid() = 0;
    virtual void setPenColor(Color color) = 0;
    virtual void setBrushColor(Color color) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    /// Height of the picture in pixels.
    [[nodiscard]] virtual int height() const = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
};

} // namespace tonvista::chords
