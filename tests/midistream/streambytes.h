// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/renderer/streamevent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tonvista::midigen::testing {

/// Builds stream bytes for the tests, twelve bytes an event; the first event gets the callback flag.
class StreamBytes {
public:
    StreamBytes& message(std::uint32_t delta, std::uint8_t status, std::uint8_t data1, std::uint8_t data2 = 0)
    {
        std::uint32_t word = status | std::uint32_t{data1} << 8 | std::uint32_t{data2} << 16;
        if (m_bytes.empty())
            word |= kCallbackFlag;
        appendStreamEvent(m_bytes, {delta, 0, word});
        return *this;
    }
    StreamBytes& noteOn(std::uint32_t delta, std::uint8_t key, std::uint8_t channel = 0)
    {
        return message(delta, static_cast<std::uint8_t>(0x90 | channel), key, 127);
    }
    /// A note off as the renderer writes it: a note on with velocity 0.
    StreamBytes& noteOff(std::uint32_t delta, std::uint8_t key, std::uint8_t channel = 0)
    {
        return message(delta, static_cast<std::uint8_t>(0x90 | channel), key, 0);
    }
    StreamBytes& raw(const StreamEvent& event)
    {
        appendStreamEvent(m_bytes, event);
        return *this;
    }

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

/// Reset all controllers, program 0, then notes struck 20 ticks apart, the first `start` ticks in, that
/// all end together `length` ticks after the last is struck: an arpeggio as the chord buttons play
/// it. The note of index `silent`, if any, is left out: a silent controller (volume 0 on channel 3)
/// takes its place, so every other event keeps its tick.
inline StreamBytes arpeggio(const std::vector<std::uint8_t>& keys, std::uint32_t length = 100, std::uint32_t start = 0,
                            std::optional<std::size_t> silent = std::nullopt)
{
    StreamBytes bytes;
    bytes.message(0, 0xB0, 121, 0).message(0, 0xC0, 0);
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const std::uint32_t delta = index == 0 ? start : 20;
        if (index == silent)
            bytes.message(delta, 0xB2, 7, 0);
        else
            bytes.noteOn(delta, keys[index]);
    }
    bytes.noteOff(length, keys.back());
    for (std::size_t index = keys.size() - 1; index-- > 0;)
        bytes.noteOff(0, keys[index]);
    return bytes;
}

} // namespace tonvista::midigen::testing
