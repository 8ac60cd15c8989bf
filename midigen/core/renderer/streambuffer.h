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
/// The most bytes of a whole piece: as many events as a 32-bit length counts.
inline constexpr std::size_t kMaxWholePieceBytes = 0xFFFFFFFFU / kStreamEventSize * kStreamEventSize;

/// How much of a piece a buffer takes: one live request's buffer (at most
/// kMaxStreamEvents, what one stream header plays), or the whole piece, for
/// files and for playback that queues it buffer after buffer.
enum class StreamLimit { OneBuffer, WholePiece };

/// The rendered stream events of a piece, back to back, as the stream plays
/// them. Appending costs amortised constant time.
class StreamBuffer {
public:
    explicit StreamBuffer(StreamLimit limit = StreamLimit::OneBuffer) : m_limit(limit) {}

    /// Appends an event; false, with nothing changed but the note that an
    /// event was dropped, when the buffer would grow beyond its limit or no
    /// memory can be had.
    bool append(const StreamEvent& event);
    /// Empties the buffer; its limit stays.
    void clear()
    {
        m_bytes.clear();
        m_dropped = false;
    }

    [[nodiscard]] StreamLimit limit() const { return m_limit; }
    /// The buffer takes no further event.
    [[nodiscard]] bool full() const { return m_bytes.size() + kStreamEventSize > maxBytes(); }
    /// Notes that an event of the piece was left out, as the renderer does
    /// when it stops at a full buffer.
    void noteDropped() { m_dropped = true; }
    /// Whether some event of the piece did not fit: the buffer holds its beginning only.
    [[nodiscard]] bool droppedEvents() const { return m_dropped; }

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
    [[nodiscard]] std::size_t maxBytes() const
    {
        return m_limit == StreamLimit::OneBuffer ? kMaxStreamBufferBytes : kMaxWholePieceBytes;
    }

    std::vector<std::uint8_t> m_bytes;
    StreamLimit m_limit;
    bool m_dropped = false;
};

} // namespace tonvista::midigen
