// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QSocketNotifier;

namespace tonvista::process {

/// While it lives, SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, a closed
/// terminal, the end of a session) no longer end the program at once: `stop`
/// runs on the event loop instead, and caught() tells, so the program can end
/// the normal way (a piece stopped with its notes silenced, the main window
/// closed). The first signal gives the signals their earlier actions back, so
/// a second one ends the program at once, even when the normal way does not.
/// A signal that was set to be ignored (nohup) stays ignored. One at a time
/// in a process.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> stop = {});
    ~StopSignals();

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that came, 0 while none has.
    [[nodiscard]] int caught() const { return m_caught; }
    /// Gives the signals their earlier actions back and, if one came, raises it
    /// again: the program ends as the first signal asked.
    void endAsSignalled();

private:
    void readSignal();

    std::function<void()> m_stop;
    QSocketNotifier* m_notifier = nullptr;
    int m_caught = 0;
};

} // namespace tonvista::process
