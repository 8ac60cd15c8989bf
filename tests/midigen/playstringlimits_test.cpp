// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parser and the renderer at the limits of their input: a megabyte of text, a hundred
// thousand items, delays and durations at the largest values they take. The times never wrap,
// the order stays, and the buffer keeps its limit.
#include "midigen/core/parser/playstringparser.h"
#include "midigen/core/renderer/streamrenderer.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::off;
using testing::on;

constexpr std::int64_t kLongestDelay = 2147483647;  // a play string's numbers are signed 32-bit
constexpr std::uint32_t kLongestDuration = 4294967295; // the Duration property is unsigned 32-bit
constexpr std::size_t kMegabyte = 1024 * 1024;

std::string repeated(const std::string& item, std::size_t times)
{
    std::string text;
    text.reserve(item.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += item;
    return text;
}

bool sorted(const std::vector<NoteEvent>& events)
{
    for (std::size_t i = 1; i < events.size(); ++i)
        if (CompareEvents(events[i - 1], events[i]) > 0)
            return false;
    return true;
}

// The ticks from the start of the pass to each event, as the stream plays them.
std::vector<std::uint64_t> streamTicks(const StreamBuffer& buffer)
{
    std::vector<std::uint64_t> ticks;
    std::uint64_t tick = 0;
    for (const StreamEvent& event : buffer.events())
        ticks.push_back(tick += event.delta);
    return ticks;
}

// Renders a parse that fills the buffer: every rendered record plays at its own time, after the
// 16 events of set-up and program.
void expectRenderedAtTheirTimes(const ParseResult& result)
{
    StreamBuffer buffer;
    RenderEvents(buffer, {}, result.chord, result.events);
    ASSERT_EQ(buffer.count(), kMaxStreamEvents);
    const std::vector<std::uint64_t> ticks = streamTicks(buffer);
    for (std::size_t i = 16; i < ticks.size(); ++i)
        ASSERT_EQ(ticks[i], static_cast<std::uint64_t>(result.events[i - 16].time)) << i;
}

TEST(PlayStringLimits, AMegabyteChordIsParsedWholeAndRenderedUpToTheBuffer)
{
    const std::string text = repeated("C4,", kMegabyte / 3);
    ASSERT_GE(text.size(), kMegabyte - 3);
    const ParseResult result = ParsePlayString(text, {}, 0);
    const std::size_t notes = kMegabyte / 3;
    ASSERT_EQ(result.events.size(), 2 * notes);
    EXPECT_TRUE(result.chord);
    // Struck together in the order written, ended together 50 ticks later.
    EXPECT_EQ(result.events.front(), on(0, 48));
    EXPECT_EQ(result.events[notes - 1], on(0, 48));
    EXPECT_EQ(result.events[notes], off(50, 48));
    EXPECT_EQ(result.events.back(), off(50, 48));

    StreamBuffer buffer;
    RenderEvents(buffer, {}, result.chord, result.events);
    EXPECT_EQ(buffer.count(), kMaxStreamEvents);
    // The set-up block and the program change, then note ons up to the limit: the rest is lost.
    EXPECT_EQ(buffer.event(kMaxStreamEvents - 1), (StreamEvent{0, 0, 0x007F3090}));
}

TEST(PlayStringLimits, AHundredThousandItemsKeepTheirTimesAndOrder)
{
    constexpr std::int64_t kItems = 100'000;
    const ParseResult result = ParsePlayString(repeated("20;C4,20;E4;30,", kItems / 2), {}, 0);
    ASSERT_EQ(result.events.size(), static_cast<std::size_t>(2 * kItems));
    EXPECT_FALSE(result.chord);
    EXPECT_TRUE(sorted(result.events));
    EXPECT_EQ(result.events.front(), on(20, 48));
    // The last item starts at 20 x 100,000 and lasts its 30 ticks.
    EXPECT_EQ(result.events.back(), off(20 * kItems + 30, 52));

    expectRenderedAtTheirTimes(result);
}

TEST(PlayStringLimits, TheLongestDelaysAndDurationsAddUpWithoutWrapping)
{
    constexpr std::int64_t kItems = 100'000;
    const std::string item = std::to_string(kLongestDelay) + ";N127;" + std::to_string(kLongestDelay) + ",";
    const ParseResult result = ParsePlayString(repeated(item, kItems), {}, 0);
    ASSERT_EQ(result.events.size(), static_cast<std::size_t>(2 * kItems));
    EXPECT_TRUE(sorted(result.events));
    // Far beyond 32 bits, and exact: each note ends on the tick the next one starts.
    EXPECT_EQ(result.events.back(), off((kItems + 1) * kLongestDelay, 127));
    EXPECT_EQ(result.events[result.events.size() - 2].time, kItems * kLongestDelay);

    expectRenderedAtTheirTimes(result);
}

TEST(PlayStringLimits, NumbersBeyondTheirRangeMakeNothing)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<NoteEvent> events;
        MidiGenProperties properties = {};
    };
    MidiGenProperties longest;
    longest.duration = kLongestDuration;
    const Case cases[] = {
        {"the longest delay and duration", "2147483647;C4;2147483647",
         {on(kLongestDelay, 48), off(2 * kLongestDelay, 48)}},
        {"a delay beyond 32 bits", "4294967295;C4,E4", {on(0, 52), off(50, 52)}},
        {"a duration beyond 32 bits", "C4;4294967295,E4", {on(0, 52), off(50, 52)}},
        {"Duration at its largest", "C4,D4;0", {on(0, 48), on(0, 50), off(kLongestDuration, 48),
                                                off(kLongestDuration, 50)}, longest},
        {"a megabyte of leading zeros", std::string(kMegabyte, '0') + "20;C4", {on(20, 48), off(70, 48)}},
        {"a megabyte of nines", std::string(kMegabyte, '9') + ";C4,E4", {on(0, 52), off(50, 52)}},
        {"a megabyte of spaces", std::string(kMegabyte / 2, ' ') + "C4" + std::string(kMegabyte / 2, ' '),
         {on(0, 48), off(50, 48)}},
        {"a megabyte of commas", std::string(kMegabyte, ',') + "C4", {on(0, 48), off(50, 48)}},
        {"a megabyte of one item", "C4;50;" + std::string(kMegabyte, '5') + ",E4", {on(0, 52), off(50, 52)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParsePlayString(c.text, c.properties, 0).events, c.events);
    }
}

TEST(PlayStringLimits, TheLongestNoteIsNeitherBentNorCut)
{
    // One note of the longest Duration, bent over its whole length: far more than the 8191 steps
    // a bend takes, so no bend; the note off keeps its full delta.
    MidiGenProperties properties;
    properties.pitchBend = 120;
    for (const std::int32_t delay : {0, 50, 99}) {
        SCOPED_TRACE(delay);
        properties.pbDelay = delay;
        properties.pbDuration = 1;
        StreamBuffer buffer;
        const std::vector<NoteEvent> note{on(0, 60), off(kLongestDuration, 60)};
        RenderEvents(buffer, properties, true, note);
        ASSERT_EQ(buffer.count(), 18U);
        EXPECT_EQ(buffer.event(17), (StreamEvent{kLongestDuration, 0, 0x00003C90}));
    }
}

} // namespace
} // namespace tonvista::midigen
