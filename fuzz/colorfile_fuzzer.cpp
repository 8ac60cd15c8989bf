// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the colour file. The reader must agree with a second reader
// written here straight from the file's rules (numbers converted with
// std::from_chars), and what it reads, written back as the program writes it
// at closing, must be the strict two-line form and read the same again.

#include "app/settings/colorfileformat.h"
#include "fuzz/fuzzinput.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using namespace tonvista::app;
using tonvista::fuzz::require;

bool allOf(std::string_view text, bool (*test)(char))
{
    for (const char c : text)
        if (!test(c))
            return false;
    return !text.empty();
}

bool isDecimal(char c) { return c >= '0' && c <= '9'; }
bool isHexadecimal(char c) { return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A whole number: an optional sign, then decimal digits within the signed
// 32-bit range or a "$", "x", "X", "0x" or "0X" and hexadecimal digits of at
// most 32 bits, taken as the signed number with those bits.
std::optional<std::int32_t> expectedNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::size_t prefix = 0;
    if (text.starts_with("0x") || text.starts_with("0X"))
        prefix = 2;
    else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        prefix = 1;
    const std::string_view digits = text.substr(prefix);
    const int base = prefix != 0 ? 16 : 10;
    if (!allOf(digits, base == 16 ? &isHexadecimal : &isDecimal))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The file's reading, step by step: skip blanks and control characters
// across lines, take at most 32 characters above 32 as a number (none at the
// end of the file: 0), then skip up to and including the next LF.
ColorFileContents expectedContents(std::string_view bytes)
{
    ColorFileContents expected;
    std::size_t at = 0;
    for (int number = 1; number <= 2; ++number) {
        while (at < bytes.size() && isBlank(bytes[at]))
            ++at;
        std::int32_t value = 0;
        if (at < bytes.size()) {
            const std::size_t start = at;
            while (at < bytes.size() && at - start < 32 && !isBlank(bytes[at]))
                ++at;
            const std::string_view text = bytes.substr(start, at - start);
            const std::optional<std::int32_t> converted = expectedNumber(text);
            if (!converted) {
                expected.failedNumber = number;
                expected.failedText = std::string(text);
                return expected;
            }
            value = *converted;
        }
        (number == 1 ? expected.whiteKeyColor : expected.blackKeyColor) = value;
        while (at < bytes.size() && bytes[at++] != '\n') {
        }
    }
    return expected;
}

// A signed decimal without plus sign, leading zeros or blanks, then CR LF.
std::string_view takeWrittenLine(std::string_view& text)
{
    const std::size_t end = text.find("\r\n");
    require(end != std::string_view::npos, "every written line ends with CR LF");
    std::string_view number = text.substr(0, end);
    text.remove_prefix(end + 2);
    const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
    require(allOf(digits, &isDecimal), "a written number is decimal digits after an optional minus");
    require(digits == "0" ? number == "0" : digits[0] != '0', "no leading zeros and no minus zero");
    return number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = tonvista::fuzz::asText(data, size);
    const ColorFileContents read = parseColorFile(bytes);
    const ColorFileContents expected = expectedContents(bytes);
    require(read.whiteKeyColor == expected.whiteKeyColor && read.blackKeyColor == expected.blackKeyColor,
            "the colours are the file's numbers");
    require(read.failedNumber == expected.failedNumber && read.failedText == expected.failedText,
            "a number that does not convert is the one reported");
    require(read.failedNumber == 0 || read.blackKeyColor == 0, "reading stops at a bad number");
    require(read.failedText.size() <= kMaxNumberText, "a number's text is at most 32 characters");

    // Closing writes what was read; the next start reads exactly that.
    const std::string written = formatColorFile(read.whiteKeyColor, read.blackKeyColor);
    std::string_view lines = written;
    const std::string_view white = takeWrittenLine(lines);
    const std::string_view black = takeWrittenLine(lines);
    require(lines.empty(), "nothing follows the two lines");
    require(expectedNumber(white) == read.whiteKeyColor && expectedNumber(black) == read.blackKeyColor,
            "the lines hold the colours");
    const ColorFileContents reread = parseColorFile(written);
    require(reread.failedNumber == 0 && reread.whiteKeyColor == read.whiteKeyColor
                && reread.blackKeyColor == read.blackKeyColor,
            "what is written reads the same");
    return 0;
}
