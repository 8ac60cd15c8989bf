// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/privatepulseaudio.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace tonvista::midigen::testing {

namespace {

// Whether a WAV file holds samples: it is longer than the header up to its data chunk.
bool holdsSamples(const QString& file)
{
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly))
        return false;
    const qsizetype data = wav.read(4096).indexOf("data");
    return data >= 0 && wav.size() > data + 8;
}

} // namespace

bool PrivatePulseAudio::start(QString* why)
{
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
    // An empty client configuration in place of the user's.
    if (QFile clientConfig(m_runtime.filePath(QStringLiteral("client.conf"))); !clientConfig.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("no client configuration in the private runtime directory");
        return false;
    }
    QProcess server;
    QProcessEnvironment serverEnvironment = environment();
    serverEnvironment.insert(QStringLiteral("HOME"), m_runtime.path()); // keeps the server's cookie out of ours
    server.setProcessEnvironment(serverEnvironment);
    server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                  QStringLiteral("--load=module-null-sink sink_name=nullsink norewinds=1"),
                  QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
    if (!server.waitForFinished(30'000) || server.exitCode() != 0) {
        *why = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(server.readAllStandardError());
        return false;
    }
    QFile pidFile(m_runtime.filePath(QStringLiteral("pulse/pid")));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("pulseaudio wrote no pid file");
        return false;
    }
    m_pid = static_cast<pid_t>(pidFile.readAll().trimmed().toInt());
    return m_pid > 0;
}

PrivatePulseAudio::~PrivatePulseAudio()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    ::kill(m_pid, SIGCONT); // a frozen server takes the SIGTERM once it runs again
    const QDeadlineTimer deadline(10'000);
    while (::kill(m_pid, 0) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
}

void PrivatePulseAudio::sendSignal(int number) const
{
    if (m_pid > 0)
        ::kill(m_pid, number);
}

QProcessEnvironment PrivatePulseAudio::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : clientVariables()) {
        if (value.isEmpty())
            environment.remove(QLatin1String(name));
        else
            environment.insert(QLatin1String(name), value);
    }
    return environment;
}

void PrivatePulseAudio::useInThisProcess() const
{
    for (const auto& [name, value] : clientVariables()) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
}

bool PrivatePulseAudio::startRecording(QProcess& parec, const QString& file) const
{
    parec.setProcessEnvironment(environment());
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                                          QStringLiteral("--latency-msec=20"), QStringLiteral("--file-format=wav"), file});
    if (!parec.waitForStarted())
        return false;
    const QDeadlineTimer guard(30'000); // only against a hang: the null sink plays at once
    while (!holdsSamples(file)) {
        if (guard.hasExpired() || parec.waitForFinished(10))
            return false;
    }
    return true;
}

bool PrivatePulseAudio::stopRecording(QProcess& parec)
{
    parec.terminate();
    return parec.waitForFinished(10'000);
}

// What makes a client use this server whatever the user has set up: its socket named outright (a
// PULSE_SERVER, a client.conf or the X11 root window would name another), an empty client
// configuration, a cookie of its own rather than one made in the user's home, and no sink of the
// user's choice. An empty value is a variable removed.
std::vector<std::pair<const char*, QString>> PrivatePulseAudio::clientVariables() const
{
    return {{"XDG_RUNTIME_DIR", m_runtime.path()},
            {"PULSE_SERVER", QStringLiteral("unix:") + m_runtime.filePath(QStringLiteral("pulse/native"))},
            {"PULSE_CLIENTCONFIG", m_runtime.filePath(QStringLiteral("client.conf"))},
            {"PULSE_COOKIE", m_runtime.filePath(QStringLiteral("cookie"))},
            {"PULSE_SINK", QString()}};
}

std::vector<double> onsetSeconds(const QString& recording)
{
    QProcess aubio;
    aubio.start(QStringLiteral("aubioonset"), {QStringLiteral("-i"), recording});
    if (!aubio.waitForFinished(60'000))
        return {};
    std::vector<double> onsets;
    for (const QByteArray& line : aubio.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double seconds = line.trimmed().toDouble(&ok);
        if (ok)
            onsets.push_back(seconds);
    }
    return onsets;
}

} // namespace tonvista::midigen::testing
