// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QSocketNotifier;

namespace tonvista::cli {

/// While it lives, SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, a closed
/// terminal) no longer end the program at once: `stop` runs on the event
/// loop instead, so a piece can be stopped with its notes silenced; a second
/// signal ends the program at once. Afterwards endAsSignalled() ends the
/// program as the first signal asked.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals();

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that came, 0 while none has.
    [[nodiscard]] int caught() const { return m_caught; }
    /// Restores the signals' default action and, if one came, raises it again.
    void endAsSignalled();

private:
    void readSignal();

    std::function<void()> m_stop;
    QSocketNotifier* m_notifier = nullptr;
    int m_caught = 0;
};

} // namespace tonvista::cli
