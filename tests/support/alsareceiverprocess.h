// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test's target defines TONVISTA_ALSA_RECEIVER_PATH as the file of the program tonvista_alsa_receiver.
#ifndef TONVISTA_ALSA_RECEIVER_PATH
#error "TONVISTA_ALSA_RECEIVER_PATH names the receiving program, tonvista_alsa_receiver"
#endif

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tonvista::midigen::testing {

/// How long a wait for a line of the receiver may last: only a guard, so that a lost event fails the
/// case instead of hanging it; the lines awaited come within a second.
inline constexpr std::chrono::seconds kReceiverPatience{30};

/// A port of the receiver, as it prints it: "client:port".
struct ReceiverPort {
    int client = -1;
    int port = -1;

    [[nodiscard]] QByteArray text() const { return QByteArray::number(client) + ':' + QByteArray::number(port); }
};

/// A note on or off as the receiver reports it.
struct ReceivedNote {
    int key = -1;
    unsigned int tick = 0;
    bool on = false; ///< false for a note off, or a note on with velocity 0
};

/// The receiving program, tests/midistream/alsareceiver.cpp (its lines and commands are described at
/// its top). Its ports belong to another process, so the device list counts them, which it does not
/// for the ports of this one; every wait for one of its lines ends after kReceiverPatience.
class AlsaReceiver {
public:
    AlsaReceiver() = default;
    AlsaReceiver(const AlsaReceiver&) = delete;
    AlsaReceiver& operator=(const AlsaReceiver&) = delete;

    ~AlsaReceiver()
    {
        // The end of its input ends it; should it not, the process object kills it.
        m_process.closeWriteChannel();
        m_process.waitForFinished(10'000);
    }

    /// Starts it and reads the address of the port it opens, named "in".
    ::testing::AssertionResult start(ReceiverPort& port)
    {
        m_process.start(QStringLiteral(TONVISTA_ALSA_RECEIVER_PATH), {});
        if (!m_process.waitForStarted(static_cast<int>(std::chrono::milliseconds(kReceiverPatience).count())))
            return ::testing::AssertionFailure()
                   << "the receiver does not start: " << m_process.errorString().toStdString();
        return awaitPort(port);
    }

    ::testing::AssertionResult deletePort(const ReceiverPort& port)
    {
        send("delete");
        return awaitLine([&](const Fields& fields) {
            return fields.size() == 2 && fields[0] == "deleted" && fields[1] == port.text();
        });
    }

    ::testing::AssertionResult createPort(const QByteArray& name, ReceiverPort& port)
    {
        send("create " + name);
        return awaitPort(port);
    }

    /// The next note on or off it receives, on whichever port.
    ::testing::AssertionResult nextNote(ReceivedNote& note)
    {
        Fields found;
        ::testing::AssertionResult result = awaitLine(
            [](const Fields& fields) { return fields.size() == 4 && (fields[0] == "on" || fields[0] == "off"); },
            &found);
        if (result)
            note = {found[1].toInt(), found[2].toUInt(), found[0] == "on"};
        return result;
    }

    /// Reads what it receives until a note on of the key arrives at the port.
    ::testing::AssertionResult awaitNoteOn(const ReceiverPort& port, int key)
    {
        return awaitLine([&](const Fields& fields) {
            return fields.size() == 4 && fields[0] == "on" && fields[1] == QByteArray::number(key)
                   && fields[3] == port.text();
        });
    }

private:
    using Fields = QList<QByteArray>;

    void send(const QByteArray& command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(static_cast<int>(std::chrono::milliseconds(kReceiverPatience).count()));
    }

    ::testing::AssertionResult awaitPort(ReceiverPort& port)
    {
        Fields found;
        ::testing::AssertionResult result =
            awaitLine([](const Fields& fields) { return fields.size() == 2 && fields[0] == "port"; }, &found);
        if (!result)
            return result;
        const Fields numbers = found[1].split(':');
        bool clientRead = false;
        bool portRead = false;
        port.client = numbers.value(0).toInt(&clientRead);
        port.port = numbers.value(1).toInt(&portRead);
        if (numbers.size() != 2 || !clientRead || !portRead)
            return ::testing::AssertionFailure() << "the receiver's port is no address: " << found[1].toStdString();
        return result;
    }

    // Reads its lines until one whose fields `wanted` accepts, skipping the others, and gives that
    // one's fields. Fails on a line that reports an error, when it ends, or when kReceiverPatience
    // passes first.
    ::testing::AssertionResult awaitLine(const std::function<bool(const Fields&)>& wanted, Fields* found = nullptr)
    {
        const QDeadlineTimer deadline(kReceiverPatience);
        while (!deadline.hasExpired()) {
            if (!m_process.canReadLine()) {
                if (m_process.state() == QProcess::NotRunning)
                    return ::testing::AssertionFailure()
                           << "the receiver ended: " << m_process.readAllStandardError().toStdString();
                m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
                continue;
            }
            const QByteArray line = m_process.readLine().trimmed();
            const Fields fields = line.split(' ');
            if (fields[0] == "error")
                return ::testing::AssertionFailure() << "the receiver says: " << line.toStdString();
            if (wanted(fields)) {
                if (found != nullptr)
                    *found = fields;
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "the receiver did not print the awaited line in "
                                             << kReceiverPatience.count() << " s";
    }

    QProcess m_process;
};

} // namespace tonvista::midigen::testing
