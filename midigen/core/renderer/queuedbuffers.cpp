// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/queuedbuffers.h"

#include "midigen/core/renderer/streambuffer.h"
#include "midigen/core/renderer/streamevent.h"

#include <algorithm>

namespace tonvista::midigen {

namespace {

std::uint32_t deltaOf(std::span<const std::uint8_t> bytes, std::size_t index)
{
    return decodeStreamEvents(bytes.subspan(index * kStreamEventSize, kStreamEventSize)).front().delta;
}

} // namespace

std::vector<std::span<const std::uint8_t>> queuedBuffers(std::span<const std::uint8_t> bytes)
{
    const std::size_t count = bytes.size() / kStreamEventSize;
    std::vector<std::span<const std::uint8_t>> buffers;
    std::size_t first = 0;
    while (first < count) {
        std::size_t end = std::min(count, first + kMaxStreamEvents);
        if (end < count) {
            // The next buffer starts a little after this one has ended, when its Done has been
            // handled: a chord cut there would sound spread.
            std::size_t cut = end;
            while (cut > first + 1 && deltaOf(bytes, cut) == 0)
                --cut;
            if (deltaOf(bytes, cut) != 0)
                end = cut;
        }
        buffers.push_back(bytes.subspan(first * kStreamEventSize, (end - first) * kStreamEventSize));
        first = end;
    }
    return buffers;
}

} // namespace tonvista::midigen
