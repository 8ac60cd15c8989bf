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

Sequence sequenceAt(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07u, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {length, codePoint};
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
