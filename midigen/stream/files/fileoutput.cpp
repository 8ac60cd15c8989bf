// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/files/fileoutput.h"

#include <QSaveFile>

namespace tonvista::midigen {

FileOutputResult saveFile(const QString& path, std::span<const std::uint8_t> bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a failing write shows in write()'s result rather than in a commit of a short file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, QStringLiteral("cannot write %1: %2").arg(path, error)};
    }
    if (!file.commit())
        return {false, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    return {true, {}};
}

} // namespace tonvista::midigen
