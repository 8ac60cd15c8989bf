// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QSocketNotifier;

namespace tonvista::cli {

/// While it lives, SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, a closed
/// terminal) no longer end the program at once: `stop` runs on the event
/// loop instead, so a piece can be stopped with its notes silenced; the first
/// signal gives the signals their earlier actions back, so a second one ends
/// the program at once. A signal that was set to be ignored (nohup) stays
/// ignored. Afterwards endAsSignalled() ends the program as the first signal
/// asked. One at a time in a process.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals();

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that came, 0 while none has.
    [[nodiscard]] int caught() const { return m_caught; }
    /// Gives the signals their earlier actions back and, if one came, raises it again.
    void endAsSignalled();

private:
    void readSignal();

    std::function<void()> m_stop;
    QSocketNotifier* m_notifier = nullptr;
    int m_caught = 0;
};

} // namespace tonvista::cli
