// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/streambuffer.h"

#include <algorithm>
#include <new>

namespace tonvista::midigen {

namespace {

constexpr std::size_t kFirstCapacity = 32 * kStreamEventSize;

} // namespace

bool StreamBuffer::append(const StreamEvent& event)
{
    const std::size_t needed = m_bytes.size() + kStreamEventSize;
    if (needed > maxBytes()) {
        m_dropped = true;
        return false;
    }
    // Grow by doubling, so that appending costs amortised constant time, and
    // before writing, so that a failed allocation leaves the buffer whole.
    if (m_bytes.capacity() < needed) {
        try {
            m_bytes.reserve(std::min(maxBytes(), std::max({needed, 2 * m_bytes.capacity(), kFirstCapacity})));
        } catch (const std::bad_alloc&) {
            m_dropped = true;
            return false;
        }
    }
    appendStreamEvent(m_bytes, event);
    return true;
}

StreamEvent StreamBuffer::event(std::size_t index) const
{
    return decodeStreamEvents(bytes().subspan(index * kStreamEventSize, kStreamEventSize)).front();
}

std::vector<StreamEvent> StreamBuffer::events() const { return decodeStreamEvents(m_bytes); }

} // namespace tonvista::midigen
