// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/color.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tonvista::app {

/// The longest text read as one number; longer runs are cut there.
inline constexpr std::size_t kMaxNumberText = 32;

/// The most bytes read from a colour file. Its two numbers and the rest of
/// their lines take a few dozen; a file that has not given them within this
/// many is no colour file, and the reading stops there.
inline constexpr std::size_t kMaxColorFileRead = 4 * 1024 * 1024;

/// Where the reading takes its bytes from: fills the buffer's start and says
/// how many bytes it put there, 0 at the end (or on an error, which the
/// caller keeps).
using ByteSource = std::function<std::size_t(std::span<char> buffer)>;

/// Converts the text of one whole number: an optional "-" or "+", then either
/// decimal digits within the signed 32-bit range, or a hexadecimal number
/// introduced by "$", "x", "X", "0x" or "0X" of at most 32 bits, taken as the
/// signed number with the same bits. Nothing for any other text.
[[nodiscard]] std::optional<std::int32_t> parseWholeNumber(std::string_view text);

/// What the colour file's bytes give.
struct ColorFileContents {
    chords::Color whiteKeyColor = 0;
    chords::Color blackKeyColor = 0;
    /// 0 when reading went through; 1 or 2 when that number did not convert
    /// and reading stopped there, the colours after it left at 0.
    int failedNumber = 0;
    /// The text of the number that did not convert.
    std::string failedText;
    /// True when the reading stopped at kMaxColorFileRead bytes before it
    /// had both lines; the colours hold what was read before.
    bool tooLong = false;

    friend bool operator==(const ColorFileContents&, const ColorFileContents&) = default;
};

/// Reads the two colours: each is the first whole number after any blanks and
/// control characters (line ends included), followed by a skip to the end of
/// its line (LF; CR LF ends a line as one, a lone CR does not). A missing
/// number reads as 0. The bytes are taken as the reading goes, no more than it
/// needs and no more than kMaxColorFileRead.
[[nodiscard]] ColorFileContents parseColorFile(const ByteSource& source);
/// The same over bytes in memory.
[[nodiscard]] ColorFileContents parseColorFile(std::string_view bytes);

/// The file's text: each colour in decimal on a line of its own ending CR LF.
[[nodiscard]] std::string formatColorFile(chords::Color whiteKeyColor,
                                          chords::Color blackKeyColor);

} // namespace tonvista::app
