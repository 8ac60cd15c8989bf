// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tonvista::midigen {

/// Bytes of one short stream event: delta ticks, stream id, event word, each 32-bit little-endian.
inline constexpr std::size_t kStreamEventSize = 12;
/// Bit of the event word that asks for a position notification once the event has been played.
inline constexpr std::uint32_t kCallbackFlag = 0x40000000U;
/// Event type (bits 24-31 without the flags) of a short MIDI message.
inline constexpr std::uint32_t kShortMessageType = 0;
/// The ticks per quarter note of our streams and files.
inline constexpr std::uint16_t kStreamTimeDivision = 50;
/// The tempo every stream and file plays at: microseconds per quarter note (120 beats a minute).
inline constexpr std::uint32_t kStreamTempoMicroseconds = 500'000;

/// One decoded stream event.
struct StreamEvent {
    std::uint32_t delta = 0;    ///< ticks after the previous event of the buffer
    std::uint32_t streamId = 0; ///< always 0 in our buffers
    std::uint32_t word = 0;     ///< status | data1 << 8 | data2 << 16 | (type and flags) << 24

    [[nodiscard]] constexpr std::uint8_t status() const { return static_cast<std::uint8_t>(word); }
    [[nodiscard]] constexpr std::uint8_t data1() const { return static_cast<std::uint8_t>(word >> 8); }
    [[nodiscard]] constexpr std::uint8_t data2() const { return static_cast<std::uint8_t>(word >> 16); }
    /// The kind of channel message: the status byte's high nibble (0x90 a note on, ...).
    [[nodiscard]] constexpr std::uint8_t command() const { return status() & 0xF0U; }
    /// The channel, 0 to 15, of a channel message.
    [[nodiscard]] constexpr int channel() const { return status() & 0x0F; }
    [[nodiscard]] constexpr bool hasCallback() const { return (word & kCallbackFlag) != 0; }
    /// The event type without the flag bits (bits 30 and 31); 0 for a short message.
    [[nodiscard]] constexpr std::uint32_t type() const { return (word >> 24) & 0x3FU; }
    /// The short message in its three low bytes, as a MIDI port receives it.
    [[nodiscard]] constexpr std::uint32_t shortMessage() const { return word & 0x00FFFFFFU; }
    /// A short message with a real status byte; other events are timing only.
    [[nodiscard]] constexpr bool isPlayable() const
    {
        return type() == kShortMessageType && status() >= 0x80 && status() < 0xF0;
    }

    friend constexpr bool operator==(const StreamEvent&, const StreamEvent&) = default;
};

/// A stream event with its time counted from the start of the buffer.
struct TimedStreamEvent {
    std::uint64_t tick = 0;
    StreamEvent event;

    friend constexpr bool operator==(const TimedStreamEvent&, const TimedStreamEvent&) = default;
};

/// The events of a buffer of stream bytes; a trailing partial event is ignored.
[[nodiscard]] std::vector<StreamEvent> decodeStreamEvents(std::span<const std::uint8_t> bytes);

/// The events with their absolute ticks (sum of the deltas up to and including each).
[[nodiscard]] std::vector<TimedStreamEvent> timedStreamEvents(std::span<const StreamEvent> events);

/// Ticks from the start of the buffer to its last event: the length of one pass.
[[nodiscard]] std::uint64_t passLength(std::span<const StreamEvent> events);

/// The twelve little-endian bytes of one event, as the renderer writes them.
void appendStreamEvent(std::vector<std::uint8_t>& bytes, const StreamEvent& event);

} // namespace tonvista::midigen
