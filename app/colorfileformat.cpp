// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colorfileformat.h"

namespace tonvista::app {

namespace {

constexpr std::uint64_t kMaxHex = 0xFFFFFFFFu;
constexpr std::uint64_t kMaxNegative = 2147483648u; // magnitude of INT32_MIN

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint64_t> parseMagnitude(std::string_view digits, unsigned base,
                                            std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = base == 16 ? hexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * base + static_cast<unsigned>(digit);
        if (value > limit) // checked per digit, so 32 digits never overflow
            return std::nullopt;
    }
    return value;
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

/// The file as the reading sees it: numbers and line skips from a position.
class ColorFileReader {
public:
    explicit ColorFileReader(std::string_view bytes) : m_bytes(bytes) {}

    /// The next run of non-blank characters, at most kMaxNumberText long;
    /// empty at the end of the file.
    std::string_view nextNumberText()
    {
        while (m_pos < m_bytes.size() && isBlank(m_bytes[m_pos]))
            ++m_pos;
        const std::size_t start = m_pos;
        while (m_pos < m_bytes.size() && m_pos - start < kMaxNumberText && !isBlank(m_bytes[m_pos]))
            ++m_pos;
        return m_bytes.substr(start, m_pos - start);
    }

    void skipLine()
    {
        // A CR alone does not end the line; CR LF ends with its LF.
        const std::size_t lf = m_bytes.find('\n', m_pos);
        m_pos = lf == std::string_view::npos ? m_bytes.size() : lf + 1;
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

} // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X') ||
        text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(text.front() == '0' ? 2 : 1);
        const auto bits = parseMagnitude(text, 16, kMaxHex);
        if (!bits)
            return std::nullopt;
        // The 32 bits as a signed number; a sign negates it modulo 2^32.
        const auto value = static_cast<std::uint32_t>(*bits);
        return static_cast<std::int32_t>(negative ? 0u - value : value);
    }
    const auto magnitude = parseMagnitude(text, 10, negative ? kMaxNegative : kMaxNegative - 1);
    if (!magnitude)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

ColorFileContents parseColorFile(std::string_view bytes)
{
    ColorFileContents contents;
    ColorFileReader reader(bytes);
    chords::Color* const targets[] = {&contents.whitekeycolor, &contents.blackkeycolor};
    for (int number = 1; number <= 2; ++number) {
        const std::string_view text = reader.nextNumberText();
        if (!text.empty()) {
            const auto value = parseWholeNumber(text);
            if (!value) {
                contents.failedNumber = number;
                contents.failedText = std::string(text);
                return contents;
            }
            *targets[number - 1] = *value;
        }
        reader.skipLine();
    }
    return contents;
}

std::string formatColorFile(chords::Color whitekeycolor, chords::Color blackkeycolor)
{
    return std::to_string(whitekeycolor) + "\r\n" + std::to_string(blackkeycolor) + "\r\n";
}

} // namespace tonvista::app
