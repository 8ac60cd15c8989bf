// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tonvista::cli {

/// JSON text written to a device as it is made, in chunks of kChunkBytes, so
/// that no output is ever held whole. Members keep the order in which they
/// are written, and the text reads {"key": value, ...} and [value, ...] on
/// one line. Strings are escaped as QJsonDocument escapes them: \" \\ \b \f
/// \n \r \t, other control characters as \u00xx, everything else as UTF-8.
class JsonWriter {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    explicit JsonWriter(QIODevice& out);
    /// Writes out what is left.
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    /// Starts a member of the object being written; its value comes next.
    JsonWriter& key(std::string_view name);
    /// A string of UTF-8 text; bytes that are not UTF-8 become U+FFFD, as
    /// QString::fromUtf8 reads them.
    JsonWriter& string(std::string_view text);
    JsonWriter& string(QStringView text);
    JsonWriter& number(std::int64_t value);
    JsonWriter& boolean(bool value);
    /// Ends the text with a line break and writes out all of it.
    void endLine();

private:
    JsonWriter& begin(char bracket);
    JsonWriter& end(char bracket);
    void beforeValue();
    void escaped(std::string_view utf8);
    void put(std::string_view text);
    void put(char c);
    /// Makes room for `bytes` (at most kChunkBytes) in the chunk.
    char* room(std::size_t bytes);
    void flush();

    QIODevice& m_out;
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_used = 0;
    /// For each array or object open, whether it has an item yet.
    std::vector<bool> m_hasItems;
    bool m_afterKey = false;
};

} // namespace tonvista::cli
