// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/streamevent.h"

#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

// An event is twelve bytes: three little-endian 32-bit fields, with the delta first and the
// message word last. Here the word is 0x407F3C90; its top byte 0x40 carries the callback flag, and
// shortMessage() leaves that byte out, giving 0x7F3C90.
TEST(StreamEvent, DecodesLittleEndianFieldsAndIgnoresAPartialEvent)
{
    std::vector<std::uint8_t> bytes{0x32, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x3C, 0x7F, 0x40};
    bytes.push_back(0xAA); // a stray byte is not an event
    const std::vector<StreamEvent> events = decodeStreamEvents(bytes);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].delta, 50U);
    EXPECT_EQ(events[0].status(), 0x90);
    EXPECT_EQ(events[0].data1(), 60);
    EXPECT_EQ(events[0].data2(), 127);
    EXPECT_TRUE(events[0].hasCallback());
    EXPECT_TRUE(events[0].isPlayable());
    EXPECT_EQ(events[0].shortMessage(), 0x7F3C90U);
}

TEST(StreamEvent, EncodesWhatItDecodes)
{
    // The largest 32-bit delta and a middle field other than zero must both survive the round
    // trip, as must a word with the callback flag and one without.
    const std::vector<StreamEvent> events{{0, 0, 0x4000B079}, {4294967295U, 7, 0x00003090}};
    std::vector<std::uint8_t> bytes;
    for (const StreamEvent& event : events)
        appendStreamEvent(bytes, event);
    EXPECT_EQ(bytes.size(), 24U);
    EXPECT_EQ(decodeStreamEvents(bytes), events);
}

TEST(StreamEvent, OnlyShortChannelMessagesArePlayable)
{
    struct Case {
        std::uint32_t word;
        bool playable;
    } const cases[] = {
        {0x00003C90, true}, {0x4000797B, false}, {0x0000F0F0, false}, {0x01000000, false}, {0x000000E0, true},
    };
    // The callback flag alone does not rule out playing. 0x4000797B fails because its low byte
    // 0x7B is below 0x80 and so is no status byte, 0xF0F0 because 0xF0 is a system status, and
    // 0x01000000 because its top byte marks another kind of event.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ((StreamEvent{0, 0, c.word}.isPlayable()), c.playable);
    }
}

TEST(StreamEvent, TicksAddUpTheDeltas)
{
    // A zero delta keeps the tick of the event before it, so the ticks run 5, 5, 25. The pass is
    // as long as the tick of its last event, and 0 when there are no events.
    const std::vector<StreamEvent> events{{5, 0, 0x90}, {0, 0, 0x90}, {20, 0, 0x90}};
    const std::vector<TimedStreamEvent> timed = timedStreamEvents(events);
    ASSERT_EQ(timed.size(), 3U);
    EXPECT_EQ(timed[0].tick, 5U);
    EXPECT_EQ(timed[1].tick, 5U);
    EXPECT_EQ(timed[2].tick, 25U);
    EXPECT_EQ(passLength(events), 25U);
    EXPECT_EQ(passLength({}), 0U);
}

} // namespace
} // namespace tonvista::midigen
