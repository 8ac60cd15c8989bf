// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>
#include <utility>
#include <vector>

class QProcess;

namespace tonvista::midigen::testing {

/// A PulseAudio server of this test only with a null sink, in a runtime directory of its own;
/// stopped by its pid.
class PrivatePulseAudio {
public:
    bool start(QString* why);
    ~PrivatePulseAudio();

    /// The environment of a child process that is to play or record on this server.
    QProcessEnvironment environment() const;
    /// Points this process's own PulseAudio clients, the embedded synthesizer among them, at this server.
    void useInThisProcess() const;
    QString runtimeDirectory() const { return m_runtime.path(); }
    /// Sends the server a signal: SIGKILL ends it at once, SIGSTOP freezes it (SIGCONT thaws it).
    void sendSignal(int number) const;

    /// Starts parec recording what the null sink plays into a WAV file; true once the recording has
    /// begun, its file grown beyond the header, so a note played from then on is in it.
    bool startRecording(QProcess& parec, const QString& file) const;
    /// Ends a recording, so its file is complete.
    static bool stopRecording(QProcess& parec);

private:
    std::vector<std::pair<const char*, QString>> clientVariables() const;

    QTemporaryDir m_runtime;
    pid_t m_pid = 0;
};

/// The onsets aubio finds in a recording, in seconds.
std::vector<double> onsetSeconds(const QString& recording);

} // namespace tonvista::midigen::testing
