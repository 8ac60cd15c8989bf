// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <vector>

namespace tonvista::midigen::testing {

/// A PulseAudio server of this test only with a null sink, in a runtime directory of its own;
/// stopped by its pid.
class PrivatePulseAudio {
public:
    // Checks the folder and the tools first, then starts the server and learns its pid. The early
    // checks fail before any process exists, so there is nothing to stop in those cases.
    bool start(QString* why)
    {
        // Only the owner may enter the folder, as the XDG rules demand of a runtime directory.
        if (!m_runtime.isValid() || !QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            *why = QStringLiteral("no private runtime directory");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("aubioonset")).isEmpty()) {
            *why = QStringLiteral("pulseaudio, parec or aubioonset is not installed "
                                  "(packages pulseaudio, pulseaudio-utils, aubio-tools)");
            return false;
        }
        QProcess server;
        server.setProcessEnvironment(environment());
        // With --daemonize=yes the started process exits once the daemon is up or has failed, so
        // its exit code tells whether the server runs. -n skips the default startup script,
        // leaving just the two modules named here, and the idle time of -1 keeps the server alive
        // without clients.
        server.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                      QStringLiteral("--load=module-null-sink sink_name=nullsink norewinds=1"),
                      QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
        if (!server.waitForFinished(30'000) || server.exitCode() != 0) {
            *why = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(server.readAllStandardError());
            return false;
        }
        // The daemon is no child of this QProcess, so its pid has to come from the file it writes
        // below XDG_RUNTIME_DIR.
        QFile pidFile(m_runtime.filePath(QStringLiteral("pulse/pid")));
        if (!pidFile.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("pulseaudio wrote no pid file");
            return false;
        }
        // Text that is not a number becomes 0. The destructor must not signal that value, since
        // kill with pid 0 reaches the caller's whole process group.
        m_pid = static_cast<pid_t>(pidFile.readAll().trimmed().toInt());
        return m_pid > 0;
    }

    ~PrivatePulseAudio()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        const QDeadlineTimer deadline(10'000);
        // Signal 0 delivers nothing and only asks whether the process still exists. The wait, at
        // most ten seconds, matters because m_runtime is destroyed after this body and deletes the
        // folder the server is using.
        while (::kill(m_pid, 0) == 0 && !deadline.hasExpired())
            QThread::msleep(20);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Server and recorder both get this environment, and so meet at the same socket below the
        // private folder.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("HOME"), m_runtime.path()); // keeps the server's cookie out of ours
        return environment;
    }
    QString runtimeDirectory() const { return m_runtime.path(); }

    /// Starts parec recording what the null sink plays into a WAV file.
    bool startRecording(QProcess& parec, const QString& file) const
    {
        parec.setProcessEnvironment(environment());
        // PulseAudio offers what a sink plays as a source named after it with ".monitor" added, so
        // this name must match the sink_name given in start.
        parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                                              QStringLiteral("--latency-msec=20"), QStringLiteral("--file-format=wav"), file});
        return parec.waitForStarted();
    }
    /// Ends a recording, so its file is complete.
    static bool stopRecording(QProcess& parec)
    {
        // terminate asks parec to quit, which lets it finish the file; a kill would not.
        parec.terminate();
        return parec.waitForFinished(10'000);
    }

private:
    QTemporaryDir m_runtime;
    pid_t m_pid = 0;
};

/// The onsets aubio finds in a recording, in seconds.
inline std::vector<double> onsetSeconds(const QString& recording)
{
    QProcess aubio;
    aubio.start(QStringLiteral("aubioonset"), {QStringLiteral("-i"), recording});
    // A run that does not end within a minute gives an empty list, the same as a recording without
    // onsets.
    if (!aubio.waitForFinished(60'000))
        return {};
    std::vector<double> onsets;
    // Lines that are not numbers are dropped. Output of 0.25 and 0.45, each ending in a line
    // break, splits into three pieces; the last is empty, fails to convert and leaves two onsets.
    for (const QByteArray& line : aubio.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double seconds = line.trimmed().toDouble(&ok);
        if (ok)
            onsets.push_back(seconds);
    }
    return onsets;
}

} // namespace tonvista::midigen::testing
