// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>

namespace tonvista::cli {

// JSON text with keys in the order they are added (QJsonObject sorts them),
// written as {"key": value, ...} on one line. Strings are escaped by QtCore.

[[nodiscard]] QString jsonString(const QString& text);
[[nodiscard]] QString jsonString(std::string_view text);
[[nodiscard]] QString jsonNumber(std::int64_t value);
[[nodiscard]] QString jsonBool(bool value);
/// An array of values that are already JSON text.
[[nodiscard]] QString jsonArray(const QStringList& items);

class JsonObjectWriter {
public:
    /// Adds a member whose value is already JSON text.
    JsonObjectWriter& add(std::string_view key, const QString& json);
    [[nodiscard]] QString text() const;

private:
    QStringList m_members;
};

} // namespace tonvista::cli
