// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace tonvista::midigen {

/// One message from a MIDI keyboard, as far as the held notes depend on it.
struct MidiInputEvent {
    enum class Kind : std::uint8_t {
        NoteOn,     ///< velocity 0 counts as a note off
        NoteOff,
        Controller, ///< sustain pedal, all notes off, all sound off, reset all controllers
        Reset,      ///< everything is reset or lost: nothing is held any more
        SourceGone, ///< the sender `source` left or was disconnected: what it held ends
    };
    Kind kind = Kind::NoteOn;
    std::uint8_t channel = 0; ///< 0..15
    std::uint8_t number = 0;  ///< note or controller, 0..127
    std::uint8_t value = 0;   ///< velocity or controller value, 0..127
    /// The sender, as sourceOf(client, port); for SourceGone, port kAnyPort stands for every port of
    /// the client.
    std::uint16_t source = 0;

    friend bool operator==(const MidiInputEvent&, const MidiInputEvent&) = default;
};

inline constexpr int kAnyPort = 0xFF;

/// A sender's address as MidiInputEvent::source holds it.
[[nodiscard]] constexpr std::uint16_t sourceOf(int client, int port)
{
    return static_cast<std::uint16_t>((client & 0xFF) << 8 | (port & 0xFF));
}

/// The notes MIDI keyboards hold: keys that are down, and keys released while the
/// sustain pedal of their channel is down, until it comes up; each sender's on its
/// own, so that one that leaves takes only its own notes along.
class HeldNotes {
public:
    /// Applies one event; returns whether the held notes changed.
    bool apply(const MidiInputEvent& event);
    /// The held note numbers over all channels, ascending, each once.
    [[nodiscard]] std::vector<int> notes() const;
    [[nodiscard]] bool empty() const;

private:
    struct Channel {
        std::bitset<128> down;      // keys pressed
        std::bitset<128> sustained; // keys released while the pedal was down
        bool pedal = false;
    };
    using Channels = std::array<Channel, 16>;
    [[nodiscard]] std::bitset<128> held() const;
    void forget(std::uint16_t source);

    std::map<std::uint16_t, Channels> m_senders;
};

/// The notes held after `events`, starting from none.
[[nodiscard]] std::vector<int> heldNotesAfter(std::span<const MidiInputEvent> events);

} // namespace tonvista::midigen
