// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tonvista::midigen {

/// Bytes of one stream event in the buffer.
inline constexpr std::size_t kStreamEventSize = 12;
/// The event word's flag that asks for a position notification when the
/// event has been played (MEVT_F_CALLBACK); only a buffer's first event has it.
inline constexpr std::uint32_t kCallbackFlag = 0x40000000;

/// A short MIDI stream event: the delta time, the stream id and the event
/// word (status byte, first and second data byte, event type).
struct StreamEvent {
    /// Ticks after the previous event of the buffer, or after the start of
    /// the pass for the first one.
    std::uint32_t delta = 0;
    std::uint32_t streamId = 0;
    std::uint32_t event = 0;

    [[nodiscard]] constexpr std::uint8_t status() const { return byteAt(0); }
    [[nodiscard]] constexpr std::uint8_t data1() const { return byteAt(8); }
    [[nodiscard]] constexpr std::uint8_t data2() const { return byteAt(16); }
    [[nodiscard]] constexpr bool callback() const { return (event & kCallbackFlag) != 0; }

    /// The 12 bytes of the event in the buffer: three little-endian words.
    [[nodiscard]] constexpr std::array<std::uint8_t, kStreamEventSize> bytes() const
    {
        std::array<std::uint8_t, kStreamEventSize> out{};
        const std::array<std::uint32_t, 3> words{delta, streamId, event};
        for (std::size_t w = 0; w < words.size(); ++w)
            for (std::size_t b = 0; b < 4; ++b)
                out[w * 4 + b] = static_cast<std::uint8_t>(words[w] >> (8 * b));
        return out;
    }

    [[nodiscard]] static constexpr StreamEvent fromBytes(std::span<const std::uint8_t, kStreamEventSize> in)
    {
        std::array<std::uint32_t, 3> words{};
        for (std::size_t w = 0; w < words.size(); ++w)
            for (std::size_t b = 0; b < 4; ++b)
                words[w] |= std::uint32_t{in[w * 4 + b]} << (8 * b);
        return {words[0], words[1], words[2]};
    }

    friend bool operator==(const StreamEvent&, const StreamEvent&) = default;

private:
    [[nodiscard]] constexpr std::uint8_t byteAt(int shift) const
    {
        return static_cast<std::uint8_t>(event >> shift);
    }
};

} // namespace tonvista::midigen
