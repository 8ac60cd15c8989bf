// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/jsonwriter.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <limits>

namespace tonvista::cli {

namespace {

// The longest escape, \u00xx.
constexpr std::size_t kLongestEscape = 6;
// digits10 is 18 for 64 bits, but the largest values have 19 digits; with the sign that makes 20,
// as in -9223372036854775808.
constexpr std::size_t kLongestNumber = std::numeric_limits<std::int64_t>::digits10 + 2;

constexpr bool needsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

QByteArray bytes(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

} // namespace

// The device is held by reference and must outlive the writer, whose destructor still writes to
// it.
JsonWriter::JsonWriter(QIODevice& out) : m_out(out), m_chunk(std::make_unique<char[]>(kChunkBytes)) {}

JsonWriter::~JsonWriter() { flush(); }

JsonWriter& JsonWriter::string(std::string_view text)
{
    // Puts the comma before a further item, or uses up the mark that key() left, so it must run
    // once for each value and before any of its text.
    beforeValue();
    // Text beyond ASCII goes through QString, as it always went, so bytes that
    // are not UTF-8 are replaced exactly as QString::fromUtf8 replaces them.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        escaped(QString::fromUtf8(bytes(text)).toUtf8().toStdString());
    else
        escaped(text);
    return *this;
}

JsonWriter& JsonWriter::string(QStringView text)
{
    beforeValue();
    const QByteArray utf8 = text.toUtf8();
    escaped({utf8.constData(), static_cast<std::size_t>(utf8.size())});
    return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value)
{
    beforeValue();
    // room() may flush first, so the pointer is taken after beforeValue() and used before anything
    // else is put.
    char* at = room(kLongestNumber);
    const std::to_chars_result written = std::to_chars(at, at + kLongestNumber, value);
    m_used += static_cast<std::size_t>(written.ptr - at);
    return *this;
}

JsonWriter& JsonWriter::decimal(double value)
{
    // Six significant digits with sign, point and exponent, such as -1.23457e-308, stay well below
    // this.
    constexpr std::size_t kLongestDecimal = 32;
    beforeValue();
    char* at = room(kLongestDecimal);
    const std::to_chars_result written =
        std::to_chars(at, at + kLongestDecimal, value, std::chars_format::general, 6);
    m_used += static_cast<std::size_t>(written.ptr - at);
    return *this;
}

void JsonWriter::endLine()
{
    // Each array and object must be closed by now, as the line break ends the whole text.
    assert(m_depth == 0);
    put('\n');
    flush();
}

// Copies runs of plain bytes whole and breaks them only at a byte to escape: a"b goes out as the
// run a, the escape \" and the run b, between quotes. Bytes from 0x80 up need no escape, so UTF-8
// sequences pass unchanged.
void JsonWriter::escaped(std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    put('"');
    auto plain = utf8.begin();
    for (auto c = utf8.begin(); c != utf8.end(); ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (!needsEscape(byte))
            continue;
        // The run before this byte goes first, and ahead of room(), since putting it can flush and
        // move the place to write.
        put(std::string_view(plain, c));
        plain = c + 1;
        char* at = room(kLongestEscape);
        *at++ = '\\';
        switch (byte) {
        case '"':
        case '\\':
            *at++ = static_cast<char>(byte);
            break;
        case '\b':
            *at++ = 'b';
            break;
        case '\f':
            *at++ = 'f';
            break;
        case '\n':
            *at++ = 'n';
            break;
        case '\r':
            *at++ = 'r';
            break;
        case '\t':
            *at++ = 't';
            break;
        default:
            *at++ = 'u';
            *at++ = '0';
            *at++ = '0';
            *at++ = kHex[byte >> 4];
            *at++ = kHex[byte & 0xF];
            break;
        }
        // Counts only the bytes the escape took, two or six, not the six reserved.
        m_used = static_cast<std::size_t>(at - m_chunk.get());
    }
    put(std::string_view(plain, utf8.end()));
    put('"');
}

// Takes text that does not fit in what is left of the chunk. What is already there is flushed
// first, which keeps the order.
void JsonWriter::putLong(std::string_view text)
{
    while (!text.empty()) {
        // With 64 KiB chunks, 150,000 bytes go as 65,536, 65,536 and 18,928; the last part stays
        // in the chunk for later text to join.
        const std::size_t part = std::min(text.size(), kChunkBytes);
        std::memcpy(room(part), text.data(), part);
        m_used += part;
        text.remove_prefix(part);
    }
}

void JsonWriter::flush()
{
    // A write that fails is the output sink's to report.
    if (m_used > 0)
        static_cast<void>(m_out.write(m_chunk.get(), static_cast<qint64>(m_used)));
    // Reset even after a failed write, so the chunk is free again and room() can rely on it.
    m_used = 0;
}

} // namespace tonvista::cli
