// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/tmidigen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <functional>

namespace tonvista::midigen::testing {

/// How long a wait for the notifications may last: only a guard, so that a hang or a lost event fails
/// the case instead of stopping the run; what the cases wait for comes within seconds.
inline constexpr std::chrono::milliseconds kWaitGuard = std::chrono::minutes(1);

/// Handles this thread's events (the streams' notifications among them) until `condition` holds;
/// false when it still does not after `guard`.
[[nodiscard]] inline bool waitUntil(const std::function<bool()>& condition,
                                    std::chrono::milliseconds guard = kWaitGuard)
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

/// Handles the notifications until the component's stream has closed; false when it has not after
/// the guard.
[[nodiscard]] inline bool waitUntilEnded(const TMidiGen& midiGen)
{
    return waitUntil([&midiGen] { return !midiGen.IsPlaying(); });
}

} // namespace tonvista::midigen::testing
