// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tonvista::midigen {

namespace detail {

[[nodiscard]] constexpr int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

} // namespace detail

namespace detail {

[[nodiscard]] constexpr std::optional<std::int32_t> readSignedOrHexNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$') || text.starts_with('X') || text.starts_with('x')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0X") || text.starts_with("0x")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude of the most negative value is one more than the largest.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (const char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace detail

/// A number of the play-string language: the whole text is an optional sign
/// and decimal digits, or an optional sign and hexadecimal digits after a "$",
/// "X" or "0X" prefix, and its value fits in a signed 32-bit integer. Anything
/// else, the empty text included, is no number.
[[nodiscard]] constexpr std::optional<std::int32_t> readPlayStringNumber(std::string_view text)
{
    // Up to nine decimal digits, the usual number, fit at once.
    if (!text.empty() && text.size() <= 9) {
        std::int32_t value = 0;
        std::size_t digits = 0;
        for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits)
            value = value * 10 + (text[digits] - '0');
        if (digits == text.size())
            return value;
    }
    return detail::readSignedOrHexNumber(text);
}

static_assert(readPlayStringNumber("20") == 20 && readPlayStringNumber("-7") == -7);
static_assert(readPlayStringNumber("$1F") == 31 && readPlayStringNumber("0X10") == 16);
static_assert(readPlayStringNumber("-2147483648") == std::numeric_limits<std::int32_t>::min());
static_assert(!readPlayStringNumber("2147483648") && !readPlayStringNumber(""));
static_assert(!readPlayStringNumber("-") && !readPlayStringNumber("$") && !readPlayStringNumber("1;2"));
static_assert(readPlayStringNumber("999999999") == 999999999 && readPlayStringNumber("2147483647") == 2147483647);
static_assert(readPlayStringNumber("000000000012") == 12 && !readPlayStringNumber("9999999999"));

} // namespace tonvista::midigen
