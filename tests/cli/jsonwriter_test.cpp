// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/jsonwriter.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tonvista::cli {
namespace {

// One string written alone, as a document of its own.
QByteArray written(const auto& text)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        JsonWriter json(out);
        json.string(text);
    }
    return out.data();
}

// The string as QJsonDocument writes it, without the brackets of its array.
QByteArray qtEscaped(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QString readBack(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]", &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return document.array().first().toString();
}

TEST(JsonWriter, EscapesEveryControlCharacterAsQtDoes)
{
    // Each ASCII character alone and inside text, for every control character
    // and the two that JSON escapes besides.
    for (int c = 0; c < 0x80; ++c) {
        SCOPED_TRACE(c);
        const std::string text = "a" + std::string(1, static_cast<char>(c)) + "b";
        const QString qtText = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        const QByteArray json = written(std::string_view(text));
        EXPECT_EQ(json, qtEscaped(qtText));
        EXPECT_EQ(written(QStringView(qtText)), json);
        EXPECT_EQ(readBack(json), qtText);
    }
    const std::string allControls = [] {
        std::string text;
        for (char c = 0; c < 0x20; ++c)
            text += c;
        return text + "\"\\/";
    }();
    EXPECT_EQ(written(std::string_view(allControls)),
              R"("\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
              R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c)"
              R"(\u001d\u001e\u001f\"\\/")");
}

TEST(JsonWriter, WritesTextBeyondAsciiAsUtf8)
{
    const char* const texts[] = {
        "C°7", "Bø7", "CΔ7", "E♭m", "B𝄫", "ü\n€\t𝄞", "\u2028\u2029", "\uFEFFx", "\U0010FFFF",
    };
    for (const char* utf8 : texts) {
        SCOPED_TRACE(utf8);
        const QString text = QString::fromUtf8(utf8);
        const QByteArray json = written(std::string_view(utf8));
        EXPECT_EQ(json, qtEscaped(text));
        EXPECT_EQ(written(QStringView(text)), json);
        EXPECT_EQ(readBack(json), text);
    }
    // Bytes that are not UTF-8 come out as QString::fromUtf8 reads them.
    for (const std::string_view bytes : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80z", "\xf4\x90\x80\x80"}) {
        const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        EXPECT_EQ(written(bytes), qtEscaped(text));
    }
}

TEST(JsonWriter, SeparatesMembersAndItemsOnOneLine)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    JsonWriter json(out);
    json.beginObject();
    json.key("empty").beginArray().endArray();
    json.key("numbers").beginArray().number(-9223372036854775807 - 1).number(0).number(4294967295).endArray();
    json.key("nested").beginArray().beginObject().key("on").boolean(true).endObject().beginObject().endObject();
    json.endArray();
    json.key("last").string(std::string_view(""));
    json.endObject().endLine();
    EXPECT_EQ(out.data().toStdString(),
              R"({"empty": [], "numbers": [-9223372036854775808, 0, 4294967295], )"
              R"("nested": [{"on": true}, {}], "last": ""})"
              "\n");
}

// Records the size of every write it is given.
class WriteRecorder final : public QIODevice {
public:
    WriteRecorder() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    std::vector<qint64> writes;
    qint64 bytes = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        writes.push_back(size);
        bytes += size;
        return size;
    }
};

TEST(JsonWriter, WritesInChunksAsTheTextIsMade)
{
    WriteRecorder out;
    JsonWriter json(out);
    json.beginArray();
    const std::string longText(3 * JsonWriter::kChunkBytes, 'x');
    json.string(std::string_view(longText));
    for (int i = 0; i < 100000; ++i)
        json.number(i);
    // Most of it has gone out before the end, none of it in more than a chunk.
    EXPECT_GT(out.bytes, static_cast<qint64>(longText.size()) + 400000);
    json.endArray().endLine();
    // The quotes, 488890 digits, 100000 separators, "[", "]" and the line break.
    EXPECT_EQ(out.bytes, static_cast<qint64>(longText.size() + 2 + 488890 + 2 * 100000 + 3));
    EXPECT_LE(*std::max_element(out.writes.begin(), out.writes.end()),
              static_cast<qint64>(JsonWriter::kChunkBytes));
}

} // namespace
} // namespace tonvista::cli
