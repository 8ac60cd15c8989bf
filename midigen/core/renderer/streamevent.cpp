// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/streamevent.h"

namespace tonvista::midigen {

namespace {

// Converts stream events to and from their byte form and turns their deltas into times. An event
// is three 32-bit words, lowest byte first, so appendStreamEvent and decodeStreamEvents must keep
// the same field order. This reader does not check its length and needs at least four bytes.
std::uint32_t readLittleEndian32(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void appendLittleEndian32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    // 0x00403C90 is written as 90 3C 40 00, whatever the byte order of the machine.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

std::vector<StreamEvent> decodeStreamEvents(std::span<const std::uint8_t> bytes)
{
    std::vector<StreamEvent> events;
    events.reserve(bytes.size() / kStreamEventSize);
    // The bound leaves out a trailing partial event: 30 bytes give two events.
    for (std::size_t offset = 0; offset + kStreamEventSize <= bytes.size(); offset += kStreamEventSize) {
        const auto event = bytes.subspan(offset, kStreamEventSize);
        events.push_back({readLittleEndian32(event.subspan(0, 4)), readLittleEndian32(event.subspan(4, 4)),
                          readLittleEndian32(event.subspan(8, 4))});
    }
    return events;
}

std::vector<TimedStreamEvent> timedStreamEvents(std::span<const StreamEvent> events)
{
    std::vector<TimedStreamEvent> timed;
    timed.reserve(events.size());
    std::uint64_t tick = 0;
    for (const StreamEvent& event : events) {
        // Added before storing, so an event's tick includes its own delta: deltas 0, 50, 0 give
        // ticks 0, 50, 50.
        tick += event.delta;
        timed.push_back({tick, event});
    }
    return timed;
}

std::uint64_t passLength(std::span<const StreamEvent> events)
{
    // Summed in 64 bits, as 32-bit deltas together can exceed 32 bits; no events give 0.
    std::uint64_t ticks = 0;
    for (const StreamEvent& event : events)
        ticks += event.delta;
    return ticks;
}

void appendStreamEvent(std::vector<std::uint8_t>& bytes, const StreamEvent& event)
{
    appendLittleEndian32(bytes, event.delta);
    appendLittleEndian32(bytes, event.streamId);
    appendLittleEndian32(bytes, event.word);
}

} // namespace tonvista::midigen
