// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

namespace tonvista::midigen::testing {

inline constexpr int kTempoMeta = 0x51;

/// The short message of a channel message as a stream carries it: a note off as a note on with
/// velocity 0, a program change or channel pressure with no second data byte.
[[nodiscard]] std::uint32_t shortMessage(int status, int data1, int data2);

/// One event as a player delivers it, with its tick.
struct PlayedEvent {
    int tick = 0;
    int type = 0;              ///< the status as played, without its channel, or kTempoMeta
    std::uint32_t message = 0; ///< the short message, or the tempo in microseconds per quarter
    friend bool operator==(const PlayedEvent&, const PlayedEvent&) = default;
    friend void PrintTo(const PlayedEvent& event, std::ostream* out);
};

/// A channel message of a stream, with its tick.
[[nodiscard]] PlayedEvent channelMessage(int tick, std::uint32_t message);

/// The events of a Standard MIDI File as FluidSynth's own player plays them, each with the player's
/// tick when it is played, on the synthesizer's sample clock. Fails the test when the player does not
/// take the file or does not play it to its end.
[[nodiscard]] std::vector<PlayedEvent> playedByFluidSynth(std::span<const std::uint8_t> file);

} // namespace tonvista::midigen::testing
