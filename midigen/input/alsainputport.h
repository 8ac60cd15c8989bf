// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/input/heldnotes.h"
#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/alsa/alsasequencer.h"
#include "utils/result.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tonvista::midigen {

/// What a sequencer event tells the held notes: a note on or off or a
/// controller of its sender, a reset, or, from the system, that a sender's
/// subscription ended or that it left (so its keys do not stay held). Nothing
/// for other events and for channels, notes or controllers outside MIDI's
/// ranges.
[[nodiscard]] std::optional<MidiInputEvent> midiInputEventFor(const snd_seq_event_t& event);

/// A sequencer client of its own with one input port that any keyboard or
/// program may connect to (aconnect, a patch bay), and that can connect itself
/// to a readable port. Used on one thread; reading never blocks.
class AlsaInputPort {
public:
    /// Opens a client and its input port, both called `name`; why not, where
    /// there is no sequencer.
    [[nodiscard]] static utils::Result<std::unique_ptr<AlsaInputPort>> open(const QString& name);
    ~AlsaInputPort();

    AlsaInputPort(const AlsaInputPort&) = delete;
    AlsaInputPort& operator=(const AlsaInputPort&) = delete;

    /// The port's address for the subscriptions of others.
    [[nodiscard]] int client() const;
    [[nodiscard]] int port() const { return m_port; }
    /// The file descriptors that become readable when events arrive.
    [[nodiscard]] std::vector<int> pollDescriptors() const;
    /// Up to `limit` events that have arrived, translated, without waiting.
    /// An overrun of the input buffer lost events and reads as a reset.
    [[nodiscard]] std::vector<MidiInputEvent> readEvents(std::size_t limit = 1024);
    /// Whether events have been received that readEvents has not returned yet.
    [[nodiscard]] bool hasPendingEvents() const;
    /// Subscribes the port to `source`, or says why it cannot. While the port
    /// follows it, the source is subscribed to again when, having left (a
    /// keyboard unplugged), a port of its name comes back.
    [[nodiscard]] utils::Status connectFrom(const AlsaPort& source);
    /// Ends the port's subscription to `source`, when there is one, and stops
    /// following it.
    void disconnectFrom(const AlsaPort& source);
    /// The source connected with connectFrom while it is there and connected.
    [[nodiscard]] std::optional<AlsaPort> connectedSource() const;

private:
    AlsaInputPort(AlsaSequencer sequencer, int port);
    void followSource(const snd_seq_event_t& event);
    [[nodiscard]] bool heard(const MidiInputEvent& translated, const snd_seq_event_t& event);
    [[nodiscard]] QString portName(int clientId, int portId) const;

    AlsaSequencer m_sequencer;
    int m_port;
    std::optional<AlsaPort> m_source; // followed since connectFrom
    bool m_sourceConnected = false;
    std::set<std::uint16_t> m_heard; // the senders whose notes or controllers arrived
};

} // namespace tonvista::midigen
