// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tonvista::chords {

/// A colour as 0x00BBGGRR: red in the low byte, then green, then blue. Kept as
/// a signed 32-bit value, the form the colour file stores.
using Color = std::int32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
/// Default fill of a lit white key (light blue).
inline constexpr Color kDefaultWhiteKeyColor = 15907497; // 0xF2BAA9
/// Default fill of a lit black key (dark greyish blue).
inline constexpr Color kDefaultBlackKeyColor = 10577236; // 0xA16554

[[nodiscard]] constexpr int redOf(Color c) { return c & 0xFF; }
[[nodiscard]] constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
[[nodiscard]] constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

} // namespace tonvista::chords
