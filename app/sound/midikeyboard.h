// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/input/heldnotes.h"
#include "midigen/stream/alsa/alsaports.h"
#include "utils/result.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QSocketNotifier;

namespace tonvista::midigen {
class MidiInputPort;
}

namespace tonvista::app {

/// The MIDI keyboard input of the window: an ALSA sequencer input port that
/// any keyboard can be connected to, optionally connected to one readable
/// port of our choice, and the notes held on it. Nothing is opened until
/// open() is called.
class MidiKeyboard : public QObject {
    Q_OBJECT

public:
    explicit MidiKeyboard(QObject* parent = nullptr);
    ~MidiKeyboard() override;

    MidiKeyboard(const MidiKeyboard&) = delete;
    MidiKeyboard& operator=(const MidiKeyboard&) = delete;

    /// Opens the input port `name`; false, with unavailableReason(), where
    /// there is no sequencer.
    bool open(const QString& name = QStringLiteral("Tonvista"));
    [[nodiscard]] bool isOpen() const { return m_port != nullptr; }
    /// Why the port could not be opened; empty before open() and after a success.
    [[nodiscard]] const QString& unavailableReason() const { return m_reasonText; }

    /// The readable ports of other programs and of hardware, to connect to.
    [[nodiscard]] std::vector<midigen::AlsaPort> sources() const;
    /// Connects the port to `source`, in place of the one connected before,
    /// or says why it cannot.
    utils::Status connectSource(const midigen::AlsaPort& source);
    /// Ends the connection made by connectSource; others stay.
    void disconnectSource();
    [[nodiscard]] const std::optional<midigen::AlsaPort>& connectedSource() const { return m_source; }

    /// Takes events as the port delivers them; tests hand them in directly.
    void deliver(std::span<const midigen::MidiInputEvent> events);

signals:
    /// The held notes changed; `notes` ascending.
    void heldNotesChanged(const std::vector<int>& notes);

private:
    void readPort();

    std::unique_ptr<midigen::MidiInputPort> m_port;
    std::vector<QSocketNotifier*> m_notifiers;
    midigen::HeldNotes m_held;
    utils::Reason m_reason;
    QString m_reasonText; // as worded when the open failed
    std::optional<midigen::AlsaPort> m_source;
};

} // namespace tonvista::app
