// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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

/// A receiving port of another client: on the sequencer-device model, the model's synth (which
/// hears only while subscribed to, as hardware does); on the kernel's sequencer, the receiving
/// program tests/support/alsareceiver.cpp (its lines and commands are described at its top). Either
/// way its ports belong to another process, so the device list counts them, which it does not for
/// the ports of this one; every wait for what it receives ends after kReceiverPatience.
class AlsaReceiver {
public:
    AlsaReceiver() = default;
    AlsaReceiver(const AlsaReceiver&) = delete;
    AlsaReceiver& operator=(const AlsaReceiver&) = delete;
    ~AlsaReceiver();

    /// Starts it and reads the address of the port it opens, named "in".
    ::testing::AssertionResult start(ReceiverPort& port);

    ::testing::AssertionResult deletePort(const ReceiverPort& port);

    ::testing::AssertionResult createPort(const QByteArray& name, ReceiverPort& port);

    /// The next note on or off it receives, on whichever port.
    ::testing::AssertionResult nextNote(ReceivedNote& note);

    /// Reads what it receives until a note on of the key arrives at the port.
    ::testing::AssertionResult awaitNoteOn(const ReceiverPort& port, int key);

    /// Reads what it receives until the controller arrives at the port.
    ::testing::AssertionResult awaitController(const ReceiverPort& port, int controller);

    /// Reads what it receives until the port is subscribed to (or, with false, unsubscribed from).
    ::testing::AssertionResult awaitSubscription(const ReceiverPort& port, bool subscribed);

private:
    using Fields = QList<QByteArray>;

    void send(const QByteArray& command);
    ::testing::AssertionResult awaitPort(ReceiverPort& port);
    ::testing::AssertionResult awaitLine(const std::function<bool(const Fields&)>& wanted, Fields* found = nullptr);
    // The model's records read as the program's lines.
    ::testing::AssertionResult awaitRecord(const std::function<bool(const Fields&)>& wanted, Fields* found);

    QProcess m_process;
};

} // namespace tonvista::midigen::testing
