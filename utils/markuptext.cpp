// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/markuptext.h"

#include <cstddef>
#include <cstdint>

namespace tonvista::utils {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of text (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF), and its code point; 0 for a byte that starts none.
struct Sequence {
    std::size_t length = 0;
    char32_t codePoint = 0;
};

// The lead bytes of the sequences of two, three and four bytes, with the bits they carry and the
// least code point each may encode.
struct Lead {
    std::uint8_t first;
    std::uint8_t last;
    std::size_t length;
    std::uint8_t bits;
    char32_t least;
};
constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

Sequence sequenceAt(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    if (byte(0) < 0x80)
        return {1, byte(0)};
    for (const Lead& lead : kLeads) {
        if (byte(0) < lead.first || byte(0) > lead.last)
            continue;
        if (text.size() < lead.length)
            return {};
        char32_t codePoint = byte(0) & lead.bits;
        for (std::size_t i = 1; i < lead.length; ++i) {
            if ((byte(i) & 0xC0u) != 0x80u)
                return {};
            codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
        }
        if (codePoint < lead.least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return {};
        return {lead.length, codePoint};
    }
    return {};
}

// Whether XML 1.0 allows the character in a document at all (its production Char).
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

template <typename Escape>
std::string rewritten(std::string_view text, Escape escape)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Sequence sequence = sequenceAt(text);
        if (sequence.length == 0 || !isXmlCharacter(sequence.codePoint)) {
            out += kReplacement;
            text.remove_prefix(sequence.length == 0 ? 1 : sequence.length);
            continue;
        }
        const std::string_view character = text.substr(0, sequence.length);
        if (const std::string_view entity = escape(sequence.codePoint); !entity.empty())
            out += entity;
        else
            out += character;
        text.remove_prefix(sequence.length);
    }
    return out;
}

} // namespace

std::string xmlEscaped(std::string_view utf8)
{
    return rewritten(utf8, [](char32_t c) -> std::string_view {
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&apos;";
        default:
            return {};
        }
    });
}

std::string xmlCharactersOnly(std::string_view utf8)
{
    return rewritten(utf8, [](char32_t) { return std::string_view(); });
}

} // namespace tonvista::utils
