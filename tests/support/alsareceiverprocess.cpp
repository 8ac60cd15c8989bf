// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/alsareceiverprocess.h"

// The library's target defines TONVISTA_ALSA_RECEIVER_PATH as the file of the program tonvista_alsa_receiver.
#ifndef TONVISTA_ALSA_RECEIVER_PATH
#error "TONVISTA_ALSA_RECEIVER_PATH names the receiving program, tonvista_alsa_receiver"
#endif

#include <QDeadlineTimer>

namespace tonvista::midigen::testing {

namespace {

constexpr int kPatienceMilliseconds = static_cast<int>(std::chrono::milliseconds(kReceiverPatience).count());

} // namespace

AlsaReceiver::~AlsaReceiver()
{
    // The end of its input ends it; should it not, the process object kills it.
    m_process.closeWriteChannel();
    m_process.waitForFinished(10'000);
}

::testing::AssertionResult AlsaReceiver::start(ReceiverPort& port)
{
    m_process.start(QStringLiteral(TONVISTA_ALSA_RECEIVER_PATH), {});
    if (!m_process.waitForStarted(kPatienceMilliseconds))
        return ::testing::AssertionFailure() << "the receiver does not start: " << m_process.errorString().toStdString();
    return awaitPort(port);
}

::testing::AssertionResult AlsaReceiver::deletePort(const ReceiverPort& port)
{
    send("delete");
    return awaitLine(
        [&](const Fields& fields) { return fields.size() == 2 && fields[0] == "deleted" && fields[1] == port.text(); });
}

::testing::AssertionResult AlsaReceiver::createPort(const QByteArray& name, ReceiverPort& port)
{
    send("create " + name);
    return awaitPort(port);
}

::testing::AssertionResult AlsaReceiver::nextNote(ReceivedNote& note)
{
    Fields found;
    ::testing::AssertionResult result = awaitLine(
        [](const Fields& fields) { return fields.size() == 4 && (fields[0] == "on" || fields[0] == "off"); }, &found);
    if (result)
        note = {found[1].toInt(), found[2].toUInt(), found[0] == "on"};
    return result;
}

::testing::AssertionResult AlsaReceiver::awaitNoteOn(const ReceiverPort& port, int key)
{
    return awaitLine([&](const Fields& fields) {
        return fields.size() == 4 && fields[0] == "on" && fields[1] == QByteArray::number(key) && fields[3] == port.text();
    });
}

void AlsaReceiver::send(const QByteArray& command)
{
    m_process.write(command + '\n');
    m_process.waitForBytesWritten(kPatienceMilliseconds);
}

::testing::AssertionResult AlsaReceiver::awaitPort(ReceiverPort& port)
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

// Reads its lines until one whose fields `wanted` accepts, skipping the others, and gives that one's
// fields. Fails on a line that reports an error, when it ends, or when kReceiverPatience passes first.
::testing::AssertionResult AlsaReceiver::awaitLine(const std::function<bool(const Fields&)>& wanted, Fields* found)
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

} // namespace tonvista::midigen::testing
