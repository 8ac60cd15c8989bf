// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"

#include <QIODevice>
#include <QString>

namespace tonvista::cli {

/// The tool's output as its commands write it: every write goes on to the
/// real output at once, and the first one that fails is remembered with its
/// reason, so that the tool ends with a write error, as coreutils do, rather
/// than losing its output without a word. Writes after a failure are dropped.
class OutputSink final : public QIODevice {
public:
    explicit OutputSink(QIODevice& target);

    /// Writes out what the real output still buffers. Fails with the reason
    /// of the first write that failed ("No space left on device").
    [[nodiscard]] utils::Status finish();

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail();

    QIODevice& m_target;
    bool m_failed = false;
    utils::Reason m_reason;
};

} // namespace tonvista::cli
