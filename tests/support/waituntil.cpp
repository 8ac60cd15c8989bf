// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/waituntil.h"

#include "midigen/tmidigen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tonvista::midigen::testing {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds guard)
{
    const QDeadlineTimer deadline(guard);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1); // the notifications come from other threads: no need to spin meanwhile
    }
    return true;
}

bool waitUntilEnded(const TMidiGen& midiGen)
{
    return waitUntil([&midiGen] { return !midiGen.IsPlaying(); });
}

} // namespace tonvista::midigen::testing
