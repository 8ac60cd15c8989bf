// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tonvista::midigen {

/// The value a limited property stores: `value` when it lies in
/// lowest..highest, else the nearer end of that range.
[[nodiscard]] constexpr std::int32_t limitValue(std::int32_t lowest, std::int32_t highest,
                                                std::int32_t value)
{
    if (value < lowest)
        return lowest;
    if (value > highest)
        return highest;
    return value;
}

/// Caption and text of the message that a value out of range shows in
/// design mode: "Value must be between -100 and 100".
inline constexpr const char* kRangeMessageCaption = "Error";
[[nodiscard]] inline std::string rangeMessageText(std::int32_t lowest, std::int32_t highest)
{
    return "Value must be between " + std::to_string(lowest) + " and " + std::to_string(highest);
}

} // namespace tonvista::midigen
