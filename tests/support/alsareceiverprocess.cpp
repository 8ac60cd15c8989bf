// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/alsareceiverprocess.h"

// The library's target defines TONVISTA_ALSA_RECEIVER_PATH as the file of the program tonvista_alsa_receiver.
#ifndef TONVISTA_ALSA_RECEIVER_PATH
#error "TONVISTA_ALSA_RECEIVER_PATH names the receiving program, tonvista_alsa_receiver"
#endif

#include "tests/support/seqdevicemodel.h"

#include <QDeadlineTimer>

namespace tonvista::midigen::testing {

namespace {

// QProcess takes its timeouts as an int of milliseconds, so the 30 s of kReceiverPatience become
// 30000 here.
constexpr int kPatienceMilliseconds = static_cast<int>(std::chrono::milliseconds(kReceiverPatience).count());

// A record of the model as the receiving program would print it.
QByteArray lineOf(const TonvistaSeqDeviceRecord& record)
{
    // Same "client:port" form as ReceiverPort::text(), because the waits compare the two byte for
    // byte.
    const QByteArray port = QByteArray::number(kModelSynthClient) + ':' + QByteArray::number(record.port);
    switch (record.kind) {
    case TONVISTA_SEQDEVICE_NOTE_ON:
    case TONVISTA_SEQDEVICE_NOTE_OFF:
        // Key 60 at tick 96 on port 0 gives "on 60 96 C:0", with C the model's client number: four
        // fields once split at the spaces, as nextNote() and awaitNoteOn() expect.
        return (record.kind == TONVISTA_SEQDEVICE_NOTE_ON ? "on " : "off ") + QByteArray::number(record.number) + ' '
               + QByteArray::number(record.tick) + ' ' + port;
    case TONVISTA_SEQDEVICE_CONTROL:
        return "control " + QByteArray::number(record.number) + ' ' + QByteArray::number(record.value) + ' ' + port;
    case TONVISTA_SEQDEVICE_SUBSCRIBED: return "subscribed " + port;
    case TONVISTA_SEQDEVICE_UNSUBSCRIBED: return "unsubscribed " + port;
    // No wait accepts the word "other", so awaitRecord() skips such a record.
    default: return "other " + port;
    }
}

} // namespace

AlsaReceiver::~AlsaReceiver()
{
    // On the model start() launched no process, so there is none to end.
    if (seqDeviceModel() != nullptr)
        return;
    // The end of its input ends it; should it not, the process object kills it.
    m_process.closeWriteChannel();
    m_process.waitForFinished(10'000);
}

::testing::AssertionResult AlsaReceiver::start(ReceiverPort& port)
{
    if (seqDeviceModel() != nullptr) {
        port = {kModelSynthClient, 0};
        return ::testing::AssertionSuccess();
    }
    // A successful start only means that the program runs. Whether it could open the sequencer
    // shows in awaitPort(), which gets either its "port" line or an "error" line.
    m_process.start(QStringLiteral(TONVISTA_ALSA_RECEIVER_PATH), {});
    if (!m_process.waitForStarted(kPatienceMilliseconds))
        return ::testing::AssertionFailure() << "the receiver does not start: " << m_process.errorString().toStdString();
    return awaitPort(port);
}

::testing::AssertionResult AlsaReceiver::deletePort(const ReceiverPort& port)
{
    if (const SeqDeviceModel* model = seqDeviceModel()) {
        if (model->removeSynthPort(port.port) != 0)
            return ::testing::AssertionFailure() << "the model has no port " << port.text().toStdString();
        return ::testing::AssertionSuccess();
    }
    // The command carries no address: the program deletes the one port it has. `port` only picks
    // the answer to wait for, so with another address the "deleted" line is skipped and the wait
    // runs out.
    send("delete");
    return awaitLine(
        [&](const Fields& fields) { return fields.size() == 2 && fields[0] == "deleted" && fields[1] == port.text(); });
}

::testing::AssertionResult AlsaReceiver::createPort(const QByteArray& name, ReceiverPort& port)
{
    if (const SeqDeviceModel* model = seqDeviceModel()) {
        port = {kModelSynthClient, model->addSynthPort(name.constData())};
        return port.port >= 0 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no port added";
    }
    // The program has one port at a time and answers "error" while the earlier one exists, so
    // deletePort() comes first. An empty name is refused as an unknown command, and a newline in
    // the name would end the command early.
    send("create " + name);
    return awaitPort(port);
}

::testing::AssertionResult AlsaReceiver::nextNote(ReceivedNote& note)
{
    Fields found;
    ::testing::AssertionResult result = awaitLine(
        [](const Fields& fields) { return fields.size() == 4 && (fields[0] == "on" || fields[0] == "off"); }, &found);
    // "off 64 120 C:P" gives key 64, tick 120 and on = false. After a failed wait `note` keeps its
    // earlier contents.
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

::testing::AssertionResult AlsaReceiver::awaitController(const ReceiverPort& port, int controller)
{
    // The value, fields[2], is not compared: any value of the controller ends the wait.
    return awaitLine([&](const Fields& fields) {
        return fields.size() == 4 && fields[0] == "control" && fields[1] == QByteArray::number(controller)
               && fields[3] == port.text();
    });
}

::testing::AssertionResult AlsaReceiver::awaitSubscription(const ReceiverPort& port, bool subscribed)
{
    return awaitLine([&](const Fields& fields) {
        return fields.size() == 2 && fields[0] == (subscribed ? "subscribed" : "unsubscribed") && fields[1] == port.text();
    });
}

void AlsaReceiver::send(const QByteArray& command)
{
    // The program acts only on whole lines, so the newline is what sets the command off. A failed
    // write is not reported here; it shows in the wait for the answer that both callers start
    // next.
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
    // value() gives an empty array for a missing part, and toInt() then clears the flag: "128"
    // without a colon fails the check below instead of reading past the list.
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
    if (seqDeviceModel() != nullptr)
        return awaitRecord(wanted, found);
    // One deadline covers the whole wait, so skipped lines do not prolong it.
    const QDeadlineTimer deadline(kReceiverPatience);
    while (!deadline.hasExpired()) {
        // Complete lines are read before the state is looked at, so what the program printed just
        // before it ended still counts.
        if (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning)
                return ::testing::AssertionFailure()
                       << "the receiver ended: " << m_process.readAllStandardError().toStdString();
            // This returns as soon as some bytes arrive, perhaps only half a line, hence the new
            // check with canReadLine().
            m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            continue;
        }
        // Reading consumes the line even when it is then skipped, so waits must follow the order
        // of the events: a "subscribed" line passed over by awaitNoteOn() is lost to a later
        // awaitSubscription(). Trimming drops the newline, which would otherwise stick to the last
        // field.
        const QByteArray line = m_process.readLine().trimmed();
        const Fields fields = line.split(' ');
        // Tested before `wanted`, so an error from an earlier command or an input overrun also
        // fails the current wait at once.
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

::testing::AssertionResult AlsaReceiver::awaitRecord(const std::function<bool(const Fields&)>& wanted, Fields* found)
{
    const QDeadlineTimer deadline(kReceiverPatience);
    TonvistaSeqDeviceRecord record{};
    // A result of 0 ends the wait; each further call gets only the time left of the one deadline.
    while (seqDeviceModel()->nextRecord(&record, static_cast<int>(deadline.remainingTime())) != 0) {
        // Going through the text form lets the same `wanted` functions serve the model and the
        // program.
        const Fields fields = lineOf(record).split(' ');
        if (wanted(fields)) {
            if (found != nullptr)
                *found = fields;
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the model's synth did not hear the awaited event in "
                                         << kReceiverPatience.count() << " s";
}

} // namespace tonvista::midigen::testing
