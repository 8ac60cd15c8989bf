// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long piece cut into the buffers a stream plays one after another, and a whole piece's buffer.
#include "midigen/core/renderer/queuedbuffers.h"
#include "midigen/core/renderer/streambuffer.h"
#include "midigen/core/renderer/streamrenderer.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
namespace {

// `groups` groups of `size` events each: the first of a group `gap` ticks after the group before,
// the others on its tick, as a chord's notes.
StreamBuffer groupedEvents(std::size_t groups, std::size_t size, std::uint32_t gap)
{
    StreamBuffer buffer(StreamLimit::WholePiece);
    for (std::size_t group = 0; group < groups; ++group)
        for (std::size_t index = 0; index < size; ++index)
            EXPECT_TRUE(buffer.append({index == 0 ? gap : 0, 0, 0x7F3C90}));
    return buffer;
}

TEST(QueuedBuffers, CutsAPieceIntoBuffersOfOneRequestWithoutPartingAChord)
{
    struct Case {
        const char* name;
        std::size_t groups;
        std::size_t size;
        std::uint32_t gap;
        std::vector<std::size_t> counts; // events of each buffer
    } const cases[] = {
        {"one event", 1, 1, 0, {1}},
        {"exactly one buffer", kMaxStreamEvents, 1, 5, {kMaxStreamEvents}},
        {"one event more", kMaxStreamEvents + 1, 1, 5, {kMaxStreamEvents, 1}},
        // 5,461 = 3 x 1,820 + 1: the cut comes before the chord that would not fit whole.
        {"triads", 4000, 3, 10, {5460, 5460, 1080}},
        // More events on one tick than a buffer holds: there the cut cannot wait.
        {"one tick", 1, 2 * kMaxStreamEvents + 2, 0, {kMaxStreamEvents, kMaxStreamEvents, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StreamBuffer piece = groupedEvents(c.groups, c.size, c.gap);
        const auto buffers = queuedBuffers(piece.bytes());
        std::vector<std::size_t> counts;
        std::vector<std::uint8_t> joined;
        for (const auto buffer : buffers) {
            EXPECT_LE(buffer.size(), kMaxStreamBufferBytes);
            counts.push_back(buffer.size() / kStreamEventSize);
            joined.insert(joined.end(), buffer.begin(), buffer.end());
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(joined, std::vector<std::uint8_t>(piece.bytes().begin(), piece.bytes().end()))
            << "the buffers hold the piece, in order, each event once";
    }
    EXPECT_TRUE(queuedBuffers({}).empty());
}

TEST(QueuedBuffers, ABufferOfOneRequestSaysWhatItLeftOutAndAWholeOneTakesAll)
{
    std::vector<NoteEvent> events;
    for (int index = 0; index < 3000; ++index) {
        events.push_back(testing::on(index, 60));
        events.push_back(testing::off(index + 1, 60));
    }
    StreamBuffer live;
    RenderEvents(live, {}, false, events);
    EXPECT_EQ(live.count(), kMaxStreamEvents);
    EXPECT_TRUE(live.droppedEvents());

    StreamBuffer whole(StreamLimit::WholePiece);
    RenderEvents(whole, {}, false, events);
    EXPECT_EQ(whole.count(), 15 + 1 + events.size()) << "the set-up block, the program and every note";
    EXPECT_FALSE(whole.droppedEvents());

    StreamBuffer fits;
    RenderEvents(fits, {}, false, std::span(events).first(100));
    EXPECT_FALSE(fits.droppedEvents());
    fits.clear();
    EXPECT_EQ(fits.limit(), StreamLimit::OneBuffer);
}

} // namespace
} // namespace tonvista::midigen
