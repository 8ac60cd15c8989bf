// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/outputsink.h"

#include <QFileDevice>

namespace tonvista::cli {

OutputSink::OutputSink(QIODevice& target) : m_target(target)
{
    // Unbuffered: the commands' own chunks go on whole, and the real output
    // does what buffering there is.
    static_cast<void>(open(QIODevice::WriteOnly | QIODevice::Unbuffered));
}

utils::Status OutputSink::finish()
{
    if (auto* file = qobject_cast<QFileDevice*>(&m_target); file && !m_failed && !file->flush())
        fail();
    if (m_failed)
        return utils::Failure{m_reason};
    return {};
}

qint64 OutputSink::readData(char* /*data*/, qint64 /*maxSize*/) { return -1; }

qint64 OutputSink::writeData(const char* data, qint64 size)
{
    if (m_failed)
        return -1;
    for (qint64 done = 0; done < size;) {
        const qint64 written = m_target.write(data + done, size - done);
        if (written <= 0) {
            fail();
            return -1;
        }
        done += written;
    }
    return size;
}

void OutputSink::fail()
{
    m_failed = true;
    m_reason = utils::Reason(utils::ReasonCode::LibraryError, {m_target.errorString().toStdString()});
}

} // namespace tonvista::cli
