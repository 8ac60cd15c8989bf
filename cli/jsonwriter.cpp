// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/jsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tonvista::cli {

// Builds JSON as strings held in memory, from the inside out: values are made into JSON text
// first, then joined by jsonArray() or JsonObjectWriter. Those two insert the text as it stands,
// so a plain string must pass through jsonString() first.
QString jsonString(const QString& text)
{
    // The array is there because a QJsonDocument holds an array or an object, not a bare string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["..."] -> "..."
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString jsonString(std::string_view text)
{
    return jsonString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString jsonNumber(std::int64_t value) { return QString::number(value); }

QString jsonBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString jsonArray(const QStringList& items)
{
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view key, const QString& json)
{
    // Only the key is escaped here. Members keep the order of the calls, and a repeated key is
    // written twice.
    m_members.append(jsonString(key) + QStringLiteral(": ") + json);
    return *this;
}

QString JsonObjectWriter::text() const
{
    return QLatin1Char('{') + m_members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace tonvista::cli
