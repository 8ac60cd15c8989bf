// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/renderer/streamevent.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tonvista::midigen {

/// The largest event buffer, in bytes, that one stream header plays.
inline constexpr std::size_t kMaxStreamBufferBytes = 65535;
/// The most events a buffer holds; later ones, note offs included, are lost.
inline constexpr std::size_t kMaxStreamEvents = kMaxStreamBufferBytes / kStreamEventSize;
static_assert(kMaxStreamEvents == 5461);

/// The rendered stream events of a piece, back to back, as the stream plays
/// them. Appending costs amortised constant time.
class StreamBuffer {
public:
    /// Appends an event; false, with nothing changed, when the buffer would
    /// grow beyond kMaxStreamBufferBytes or no memory can be had.
    bool append(const StreamEvent& event);
    void clear() { m_bytes.clear(); }

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return m_bytes; }
    /// Bytes in the buffer, 12 per event.
    [[nodiscard]] std::uint32_t length() const { return static_cast<std::uint32_t>(m_bytes.size()); }
    [[nodiscard]] std::uint32_t count() const
    {
        return static_cast<std::uint32_t>(m_bytes.size() / kStreamEventSize);
    }
    [[nodiscard]] bool empty() const { return m_bytes.empty(); }
    /// Event `index` (below count()), read back from its bytes.
    [[nodiscard]] StreamEvent event(std::size_t index) const;
    [[nodiscard]] std::vector<StreamEvent> events() const;

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace tonvista::midigen
