// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/colorfileformat.h"

#include <algorithm>
#include <array>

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

/// The file as the reading sees it: numbers and line skips, the bytes taken
/// from the source a block at a time, at most kMaxColorFileRead in all.
class ColorFileReader {
public:
    explicit ColorFileReader(const ByteSource& source) : m_source(source) {}

    /// The next run of non-blank characters, at most kMaxNumberText long;
    /// empty at the end of the file.
    std::string nextNumberText()
    {
        while (peek() && isBlank(*peek()))
            advance();
        std::string text;
        while (text.size() < kMaxNumberText && peek() && !isBlank(*peek())) {
            text += *peek();
            advance();
        }
        return text;
    }

    void skipLine()
    {
        // A CR alone does not end the line; CR LF ends with its LF.
        while (peek()) {
            const char c = *peek();
            advance();
            if (c == '\n')
                return;
        }
    }

    /// Whether the reading stopped at the bound with bytes still to come.
    [[nodiscard]] bool stoppedAtBound() const { return m_stoppedAtBound; }

private:
    /// The next byte, or nothing at the end (or at the bound).
    std::optional<char> peek()
    {
        if (m_pos == m_size && !m_ended)
            refill();
        return m_pos < m_size ? std::optional<char>(m_block[m_pos]) : std::nullopt;
    }
    void advance() { ++m_pos; }

    void refill()
    {
        m_pos = 0;
        m_size = 0;
        const std::size_t left = kMaxColorFileRead - m_taken;
        if (left == 0) {
            // One byte more tells a file that ends here from one that goes on.
            char probe = 0;
            m_stoppedAtBound = m_source(std::span(&probe, 1)) > 0;
            m_ended = true;
            return;
        }
        m_size = m_source(std::span(m_block.data(), std::min(left, m_block.size())));
        m_taken += m_size;
        m_ended = m_size == 0;
    }

    const ByteSource& m_source;
    std::array<char, 64 * 1024> m_block{};
    std::size_t m_pos = 0;
    std::size_t m_size = 0;
    std::size_t m_taken = 0;
    bool m_ended = false;
    bool m_stoppedAtBound = false;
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

ColorFileContents parseColorFile(const ByteSource& source)
{
    ColorFileContents contents;
    ColorFileReader reader(source);
    chords::Color* const targets[] = {&contents.whiteKeyColor, &contents.blackKeyColor};
    for (int number = 1; number <= 2; ++number) {
        const std::string text = reader.nextNumberText();
        if (!text.empty()) {
            const auto value = parseWholeNumber(text);
            if (!value) {
                contents.failedNumber = number;
                contents.failedText = text;
                return contents;
            }
            *targets[number - 1] = *value;
        }
        reader.skipLine();
        if (reader.stoppedAtBound()) {
            contents.tooLong = true;
            return contents;
        }
    }
    return contents;
}

ColorFileContents parseColorFile(std::string_view bytes)
{
    const ByteSource source = [&bytes](std::span<char> buffer) {
        const std::size_t size = std::min(buffer.size(), bytes.size());
        std::copy_n(bytes.begin(), size, buffer.begin());
        bytes.remove_prefix(size);
        return size;
    };
    return parseColorFile(source);
}

std::string formatColorFile(chords::Color whiteKeyColor, chords::Color blackKeyColor)
{
    return std::to_string(whiteKeyColor) + "\r\n" + std::to_string(blackKeyColor) + "\r\n";
}

} // namespace tonvista::app
