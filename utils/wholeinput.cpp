// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/wholeinput.h"

#include <cstddef>

namespace tonvista::utils {

utils::Result<std::string> readWholeInput(QIODevice& in)
{
    constexpr std::size_t kChunk = 64 * 1024;
    std::string text;
    // A file's size is known: room for all of it and the read that finds its end, so the text is
    // never moved while it grows.
    if (!in.isSequential() && in.size() > in.pos())
        text.reserve(static_cast<std::size_t>(in.size() - in.pos()) + kChunk);
    for (;;) {
        const std::size_t had = text.size();
        text.resize(had + kChunk);
        const qint64 read = in.read(text.data() + had, kChunk);
        if (read < 0) {
            const QString why = in.errorString();
            if (why.isEmpty())
                return utils::Failure{ReasonCode::InputUnreadable};
            return utils::Failure{Reason(ReasonCode::LibraryError, {why.toStdString()})};
        }
        text.resize(had + static_cast<std::size_t>(read));
        if (read == 0)
            return text;
    }
}

} // namespace tonvista::utils
