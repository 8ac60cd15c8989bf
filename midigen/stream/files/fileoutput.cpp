// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/files/fileoutput.h"

#include <QSaveFile>

namespace tonvista::midigen {

QString writeError(const QString& path, const QString& why)
{
    return QStringLiteral("cannot write %1: %2").arg(path, why);
}

Status saveFile(const QString& path, std::span<const std::uint8_t> bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a failing write shows in write()'s result rather than in a commit of a short file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{writeError(path, file.errorString())};
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Failure{writeError(path, error)};
    }
    if (!file.commit())
        return Failure{writeError(path, file.errorString())};
    return {};
}

} // namespace tonvista::midigen
