// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QStringView>

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace tonvista::cli {

/// The key of a member: a string literal that needs no escaping, checked
/// when the program is compiled, so it is written as it stands.
class JsonKey {
public:
    template <std::size_t N>
    // Implicit, so that key("time") reads as it is written.
    consteval JsonKey(const char (&name)[N]) : m_name(name, N - 1)
    {
        for (const char c : m_name)
            if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\')
                throw "a JSON key with a character to escape";
    }
    [[nodiscard]] constexpr std::string_view name() const { return m_name; }

private:
    std::string_view m_name;
};

/// JSON text written to a device as it is made, in chunks of kChunkBytes, so
/// that no output is ever held whole. Members keep the order in which they
/// are written, and the text reads {"key": value, ...} and [value, ...] on
/// one line. Strings are escaped as QJsonDocument escapes them: \" \\ \b \f
/// \n \r \t, other control characters as \u00xx, everything else as UTF-8.
class JsonWriter {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    /// The deepest nesting of arrays and objects.
    static constexpr std::size_t kMaxDepth = 32;

    explicit JsonWriter(QIODevice& out);
    /// Writes out what is left.
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject() { return begin('{'); }
    JsonWriter& endObject()
    {
        assert(!m_afterKey);
        return end('}');
    }
    JsonWriter& beginArray() { return begin('['); }
    JsonWriter& endArray() { return end(']'); }
    /// Starts a member of the object being written; its value comes next.
    JsonWriter& key(JsonKey name)
    {
        beforeValue();
        put('"');
        put(name.name());
        put(std::string_view("\": "));
        m_afterKey = true;
        return *this;
    }
    /// A string of UTF-8 text; bytes that are not UTF-8 become U+FFFD, as
    /// QString::fromUtf8 reads them.
    JsonWriter& string(std::string_view text);
    JsonWriter& string(QStringView text);
    JsonWriter& number(std::int64_t value);
    /// A number with up to six significant digits, as printf's %g writes it ("2", "1.33333").
    JsonWriter& decimal(double value);
    JsonWriter& boolean(bool value)
    {
        beforeValue();
        put(value ? std::string_view("true") : std::string_view("false"));
        return *this;
    }
    /// Room for a value of at most `bytes` (up to kChunkBytes) of JSON text that the caller
    /// writes there itself, and then ends with rawValueEnd(): for a long list of small objects.
    [[nodiscard]] char* rawValueRoom(std::size_t bytes)
    {
        beforeValue();
        return room(bytes);
    }
    /// Ends the value begun at rawValueRoom() at `end`.
    void rawValueEnd(const char* end) { m_used = static_cast<std::size_t>(end - m_chunk.get()); }
    /// Ends the text with a line break and writes out all of it.
    void endLine();

private:
    JsonWriter& begin(char bracket)
    {
        beforeValue();
        put(bracket);
        assert(m_depth < kMaxDepth);
        m_hasItems[m_depth++] = false;
        return *this;
    }
    JsonWriter& end(char bracket)
    {
        assert(m_depth > 0);
        --m_depth;
        put(bracket);
        return *this;
    }
    void beforeValue()
    {
        if (m_afterKey) {
            m_afterKey = false;
        } else if (m_depth > 0) {
            if (m_hasItems[m_depth - 1])
                put(std::string_view(", "));
            m_hasItems[m_depth - 1] = true;
        }
    }
    void escaped(std::string_view utf8);
    void put(std::string_view text)
    {
        if (text.size() <= kChunkBytes - m_used) {
            std::memcpy(m_chunk.get() + m_used, text.data(), text.size());
            m_used += text.size();
        } else {
            putLong(text);
        }
    }
    void put(char c)
    {
        *room(1) = c;
        ++m_used;
    }
    void putLong(std::string_view text);
    /// Makes room for `bytes` (at most kChunkBytes) in the chunk.
    char* room(std::size_t bytes)
    {
        if (kChunkBytes - m_used < bytes)
            flush();
        return m_chunk.get() + m_used;
    }
    void flush();

    QIODevice& m_out;
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_used = 0;
    /// For each array or object open, whether it has an item yet.
    std::array<bool, kMaxDepth> m_hasItems{};
    std::size_t m_depth = 0;
    bool m_afterKey = false;
};

} // namespace tonvista::cli
