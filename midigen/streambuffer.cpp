// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/streambuffer.h"

#include <new>

namespace tonvista::midigen {

// Keeps stream events as packed 12-byte records in one byte vector, and rebuilds them from those
// bytes when read; an append that would pass the size limit or finds no memory returns false and
// changes nothing.
bool StreamBuffer::append(const StreamEvent& event)
{
    if (m_bytes.size() + kStreamEventSize > kMaxStreamBufferBytes)
        return false;
    const auto bytes = event.bytes();
    try {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    } catch (const std::bad_alloc&) {
        return false; // insert leaves the buffer as it was
    }
    return true;
}

StreamEvent StreamBuffer::event(std::size_t index) const
{
    // The index must be below count(), as subspan does not check it; index 2 reads bytes 24 to 35.
    return StreamEvent::fromBytes(
        std::span<const std::uint8_t>(m_bytes).subspan(index * kStreamEventSize).first<kStreamEventSize>());
}

std::vector<StreamEvent> StreamBuffer::events() const
{
    std::vector<StreamEvent> all;
    all.reserve(count());
    for (std::size_t i = 0; i < count(); ++i)
        all.push_back(event(i));
    return all;
}

} // namespace tonvista::midigen
