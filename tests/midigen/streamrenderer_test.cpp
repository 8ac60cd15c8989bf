// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/streamrenderer.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::off;
using testing::on;
using testing::program;

// Delta and event word of a stream event with stream id 0.
struct Short {
    // Ticks since the event before, not since the start of the piece.
    std::uint32_t delta;
    // From the low byte up: status, first data byte, second data byte, flags. 0x007F3C90 is a note
    // on (0x90) on channel 0 for key 0x3C = 60 at velocity 0x7F = 127; 0x40 in the top byte is the
    // callback flag.
    std::uint32_t word;
    friend bool operator==(const Short&, const Short&) = default;
};

// GoogleTest finds this through the namespace of Short and prints readable events on a mismatch.
// std::hex stays set on a stream, so without std::dec the next delta would print in hexadecimal.
std::ostream& operator<<(std::ostream& out, const Short& event)
{
    return out << event.delta << " 0x" << std::hex << event.word << std::dec;
}

// Short has no stream id, so the id is checked here before it is dropped; each test that compares
// through this function checks it too.
std::vector<Short> shorts(const StreamBuffer& buffer)
{
    std::vector<Short> all;
    for (const StreamEvent& event : buffer.events()) {
        EXPECT_EQ(event.streamId, 0u);
        all.push_back({event.delta, event.word});
    }
    return all;
}

std::vector<Short> render(const std::vector<NoteEvent>& events, const MidiGenProperties& properties = {},
                          bool allowBend = true)
{
    StreamBuffer buffer;
    RenderEvents(buffer, properties, allowBend, events);
    return shorts(buffer);
}

// The set-up block with the default properties on channel 0.
const std::vector<Short> kDefaultSetUp{
    {0, 0x400079B0}, {0, 0x000079B9}, {0, 0x000064B0}, {0, 0x000065B0}, {0, 0x000C06B0},
    {0, 0x007F64B0}, {0, 0x007F65B0}, {0, 0x00400AB0}, {0, 0x00400AB9}, {0, 0x000001B0},
    {0, 0x007F07B0}, {0, 0x007F07B9}, {0, 0x000040B0}, {0, 0x00005BB0}, {0, 0x00005DB0},
};
// Also the index of the first event after the set-up block. When the first record is no program
// change, index 15 holds the added program change and the records start at 16.
constexpr std::size_t kSetUpEvents = 15;

// Gives a full expected stream from the part after the set-up block. It fits only properties that
// leave that block at its defaults, such as a changed instrument; another channel or volume would
// change the block itself.
std::vector<Short> setUpAnd(std::vector<Short> events)
{
    std::vector<Short> all = kDefaultSetUp;
    all.insert(all.end(), events.begin(), events.end());
    return all;
}

TEST(StreamRenderer, RendersASingleNoteByteForByte)
{
    StreamBuffer buffer;
    RenderEvents(buffer, {}, true, std::vector{on(0, 60), off(50, 60)});
    // 15 set-up events, the program change, the note on and the note off make 18; at 12 bytes each
    // that is 216 bytes.
    ASSERT_EQ(buffer.count(), 18u);
    ASSERT_EQ(buffer.length(), 216u);
    EXPECT_EQ(shorts(buffer), setUpAnd({{0, 0x000000C0}, {0, 0x007F3C90}, {50, 0x00003C90}}));
    const auto bytes = buffer.bytes();
    // Reset all controllers with the callback flag; then the note off,
    // little-endian: delta 50, stream id 0, 0x90 60 0.
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 12),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0xB0, 121, 0, 0x40}));
    EXPECT_EQ(std::vector(bytes.end() - 12, bytes.end()),
              (std::vector<std::uint8_t>{50, 0, 0, 0, 0, 0, 0, 0, 0x90, 60, 0, 0}));
    for (std::size_t i = 0; i < buffer.count(); ++i)
        EXPECT_EQ(buffer.event(i).hasCallback(), i == 0) << i;
}

TEST(StreamRenderer, ScalesTheSoundProperties)
{
    // The expected data fit integer scaling that drops the fraction. Pan is 64 + pan * 63 / 100:
    // -50 gives 64 - 31 = 33, and 1 still gives 64. The other levels are value * 127 / 100: 50
    // gives 63 and 1 gives 1. Pan and volume are each sent twice, on the request channel and on
    // channel 9, hence the neighbouring indexes 7 and 8, 10 and 11.
    struct Case {
        const char* name;
        void (*set)(MidiGenProperties&);
        std::size_t index; // in the set-up block
        std::uint8_t channel;
        std::uint8_t controller;
        std::uint8_t data;
    };
    const Case cases[] = {
        {"defaults pan", [](MidiGenProperties&) {}, 7, 0, 10, 64},
        {"defaults volume", [](MidiGenProperties&) {}, 10, 0, 7, 127},
        {"pan -100", [](MidiGenProperties& p) { p.pan = -100; }, 7, 0, 10, 1},
        {"pan -100 drums", [](MidiGenProperties& p) { p.pan = -100; }, 8, 9, 10, 1},
        {"pan 100", [](MidiGenProperties& p) { p.pan = 100; }, 7, 0, 10, 127},
        {"pan -50", [](MidiGenProperties& p) { p.pan = -50; }, 7, 0, 10, 33},
        {"pan 1", [](MidiGenProperties& p) { p.pan = 1; }, 7, 0, 10, 64},
        {"volume 50", [](MidiGenProperties& p) { p.volume = 50; }, 10, 0, 7, 63},
        {"volume 50 drums", [](MidiGenProperties& p) { p.volume = 50; }, 11, 9, 7, 63},
        {"volume 0", [](MidiGenProperties& p) { p.volume = 0; }, 10, 0, 7, 0},
        {"modulation 100", [](MidiGenProperties& p) { p.modulation = 100; }, 9, 0, 1, 127},
        {"sustain", [](MidiGenProperties& p) { p.sustain = true; }, 12, 0, 64, 127},
        {"reverb 100", [](MidiGenProperties& p) { p.reverb = 100; }, 13, 0, 91, 127},
        {"reverb 50", [](MidiGenProperties& p) { p.reverb = 50; }, 13, 0, 91, 63},
        {"chorus 1", [](MidiGenProperties& p) { p.chorus = 1; }, 14, 0, 93, 1},
        {"request channel", [](MidiGenProperties& p) { p.channel = mgCh05; }, 10, 4, 7, 127},
        {"percussion request", [](MidiGenProperties& p) { p.channel = mgCh10; }, 0, 9, 121, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidiGenProperties properties;
        c.set(properties);
        StreamBuffer buffer;
        // With no records there is no program change either, so the buffer holds the set-up block
        // alone and the indexes stay fixed.
        RenderEvents(buffer, properties, true, {});
        ASSERT_EQ(buffer.count(), kSetUpEvents);
        const StreamEvent event = buffer.event(c.index);
        EXPECT_EQ(event.status(), 0xB0 | c.channel);
        EXPECT_EQ(event.data1(), c.controller);
        // Index 0 carries the callback flag in its top byte, which data2() must leave out: the
        // percussion request expects 0 there.
        EXPECT_EQ(event.data2(), c.data);
    }
}

TEST(StreamRenderer, SendsInstrumentOnlyWhenTheFirstRecordIsNoProgramChange)
{
    MidiGenProperties properties;
    properties.instrument = mgChurchOrgan; // 19
    // The program change takes the time and place before the first note: 19 is 0x13, at delta 0.
    EXPECT_EQ(render({on(0, 60), off(50, 60)}, properties),
              setUpAnd({{0, 0x000013C0}, {0, 0x007F3C90}, {50, 0x00003C90}}));
    // The record's program 24 (0x18) stands in place of the instrument, and no second program
    // change is added.
    EXPECT_EQ(render({program(0, 24), on(10, 60), off(60, 60)}, properties),
              setUpAnd({{0, 0x000018C0}, {10, 0x007F3C90}, {50, 0x00003C90}}));
    // A first record at a later time: the program change comes at once.
    EXPECT_EQ(render({on(30, 60), off(80, 60)}, properties),
              setUpAnd({{0, 0x000013C0}, {30, 0x007F3C90}, {50, 0x00003C90}}));
    // Percussion members are limited to program 127.
    properties.instrument = mgOpenTriangle;
    // The added program change goes out on the first record's channel, 3, while the set-up block
    // stays on the request channel, 0.
    EXPECT_EQ(render({on(0, 60, 3), off(5, 60, 3)}, properties),
              setUpAnd({{0, 0x00007FC0}, {0, 0x007F3C93}, {5, 0x00003C93}}));
    // A program change record sends the low byte of its value, at most 127.
    EXPECT_EQ(render({program(0, 130, 9), program(0, 256 + 5, 2), program(0, 127, 1)}),
              setUpAnd({{0, 0x00007FC9}, {0, 0x000005C2}, {0, 0x00007FC1}}));
}

TEST(StreamRenderer, EncodesPercussionSoundsAsDrumKeys)
{
    // The notes are on channel 9 throughout; the request channel decides how a value is read. From
    // another channel, the keys fit value - 93 taken as an unsigned byte and limited to 35 to 81:
    // 128 gives 35, 100 gives 7 and so 35, and 92 wraps to 255 and so gives 81. From channel 9 the
    // value is the key itself, and 128 or -1 becomes 127.
    struct Case {
        std::int32_t value;
        std::uint8_t requestChannel;
        std::uint8_t key;
    };
    const Case cases[] = {
        {128, 0, 35}, {174, 0, 81}, {150, 0, 57}, {93, 0, 35}, {100, 0, 35}, {92, 0, 81},
        {0, 0, 81},   {175, 0, 81}, {-1, 0, 81},  {36, 9, 36}, {128, 9, 127}, {-1, 9, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value << " request channel "
                                          << int{c.requestChannel});
        MidiGenProperties properties;
        // TMGChannel counts from 0 underneath: 9 is mgCh10, the percussion channel.
        properties.channel = static_cast<TMGChannel>(c.requestChannel);
        StreamBuffer buffer;
        RenderEvents(buffer, properties, true, std::vector{on(0, c.value, 9), off(10, c.value, 9)});
        ASSERT_EQ(buffer.count(), kSetUpEvents + 3);
        // Event 15 is the program change, 16 the note on and 17 the note off; both must have the
        // same key, or the sound would not be ended.
        EXPECT_EQ(buffer.event(16).status(), 0x99);
        EXPECT_EQ(buffer.event(16).data1(), c.key);
        EXPECT_EQ(buffer.event(16).data2(), 127);
        EXPECT_EQ(buffer.event(17).data1(), c.key);
        EXPECT_EQ(buffer.event(17).data2(), 0);
    }
    // Melodic keys are limited to 127, a negative one too.
    EXPECT_EQ(render({on(0, 200), off(1, -5)}),
              setUpAnd({{0, 0x000000C0}, {0, 0x007F7F90}, {1, 0x00007F90}}));
}

// pitchBend is at its full range at 120. delay is a percentage of the note's length, and duration
// a percentage of what the delay leaves.
MidiGenProperties bend(std::int32_t pitchBend, std::int32_t delay, std::int32_t duration)
{
    MidiGenProperties properties;
    properties.pitchBend = pitchBend;
    properties.pbDelay = delay;
    properties.pbDuration = duration;
    return properties;
}

TEST(StreamRenderer, RampsThePitchBendBeforeTheFirstNoteOff)
{
    StreamBuffer buffer;
    RenderEvents(buffer, bend(120, 0, 100), true, std::vector{on(0, 60), off(50, 60)});
    // The set-up block, the program change and the note on, then one bend for each of the note's
    // 50 ticks, then the note off.
    ASSERT_EQ(buffer.count(), kSetUpEvents + 2 + 50 + 1);
    for (std::size_t i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const StreamEvent event = buffer.event(kSetUpEvents + 2 + i);
        // A bend value has 14 bits, the low seven in data1 and the high seven in data2; the centre
        // is 8192.
        const int value = event.data1() | event.data2() << 7;
        EXPECT_EQ(event.status(), 0xE0);
        EXPECT_EQ(event.delta, 1u); // PBDelay 0: the ramp starts one tick after the note on
        // The full bend is 8191 and the step 8191 / 50 = 163, its fraction dropped. The first bend
        // is 8192 + 163 = 8355, and the fiftieth reaches 8192 + 50 * 163 = 16342, not 16383.
        EXPECT_EQ(value, 8355 + 163 * static_cast<int>(i));
    }
    const StreamEvent first = buffer.event(kSetUpEvents + 2);
    EXPECT_EQ(first.data1(), 35);
    EXPECT_EQ(first.data2(), 65);
    const StreamEvent last = buffer.event(kSetUpEvents + 2 + 49);
    EXPECT_EQ(last.data1() | last.data2() << 7, 16342);
    // The note off keeps the delta of 50 it has without a ramp; the bends' own deltas are not
    // taken from it.
    EXPECT_EQ(buffer.event(buffer.count() - 1), (StreamEvent{50, 0, 0x00003C90}));
}

TEST(StreamRenderer, BendsOnlyWhenAskedAndWithinItsLimits)
{
    // "delay and duration" on a note of 100 ticks: the delay takes 50, half of the other 50 leaves
    // 25 bends, and the first comes at tick 51. "small bend" has a range of 8191 / 120 = 68, so 50
    // ticks give a step of 1, and 100 ticks a step of 0. Beyond 8191 steps no bend is sent at all.
    struct Case {
        const char* name;
        MidiGenProperties properties;
        bool allowBend;
        std::int64_t noteLength;
        std::size_t bendEvents;
        std::uint32_t firstDelta;
        int firstValue;
    };
    const Case cases[] = {
        {"no bend", bend(0, 0, 100), true, 50, 0, 0, 0},
        {"not allowed", bend(120, 0, 100), false, 50, 0, 0, 0},
        {"delay 100", bend(120, 100, 100), true, 50, 0, 0, 0},
        {"duration 0", bend(120, 0, 0), true, 50, 0, 0, 0},
        {"zero-length note", bend(120, 0, 100), true, 0, 0, 0, 0},
        {"delay and duration", bend(120, 50, 50), true, 100, 25, 51, 8192 + 8191 / 25},
        {"downwards", bend(-120, 0, 100), true, 50, 50, 1, 8192 - 163},
        {"small bend", bend(1, 0, 100), true, 50, 50, 1, 8193},
        // A step of 0: the events still come, all at the centre.
        {"tiny bend, long note", bend(1, 0, 100), true, 100, 100, 1, 8192},
        {"8191 steps", bend(120, 0, 100), true, 8191, 8191, 1, 8193},
        {"8192 steps", bend(120, 0, 100), true, 8192, 0, 0, 0},
        {"few steps", bend(120, 99, 100), true, 100, 1, 100, 8192 + 8191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamBuffer buffer;
        RenderEvents(buffer, c.properties, c.allowBend,
                     std::vector{on(0, 60), off(c.noteLength, 60)});
        const std::size_t notes = kSetUpEvents + 2;
        // bendEvents counts the ramp before the buffer's limit: 8191 bends with 18 other events
        // make 8209, of which 5,461 are kept.
        ASSERT_EQ(buffer.count(), std::min(notes + c.bendEvents + 1, kMaxStreamEvents));
        // Without a ramp the event at this index is the note off, so there is no bend to look at.
        if (c.bendEvents == 0)
            continue;
        const StreamEvent first = buffer.event(notes);
        EXPECT_EQ(first.status(), 0xE0);
        EXPECT_EQ(first.delta, c.firstDelta);
        EXPECT_EQ(first.data1() | first.data2() << 7, c.firstValue);
    }
}

TEST(StreamRenderer, BendsTheFirstNoteOffOnly)
{
    StreamBuffer buffer;
    // The first note off comes 10 ticks after the event before it and gets 10 bends. The last one
    // comes 20 ticks after its note on, so a ramp there too would raise the count to 30. Channel 2
    // is on the first note off alone, which shows where the bends take their channel from.
    RenderEvents(buffer, bend(120, 0, 100), true,
                 std::vector{on(0, 60), on(0, 64), off(10, 60, 2), off(10, 64), on(20, 1), off(40, 1)});
    std::size_t bends = 0;
    for (const StreamEvent& event : buffer.events())
        if ((event.status() & 0xF0) == 0xE0) {
            ++bends;
            EXPECT_EQ(event.status(), 0xE2); // on the note off's channel
        }
    EXPECT_EQ(bends, 10u);
}

TEST(StreamRenderer, GivesDeltasFromTheEventBefore)
{
    // The record of kind 99 adds no event. The note on at 75 counts 5 ticks from time 70, and the
    // other deltas are likewise differences: 50 - 20 = 30 and 70 - 50 = 20.
    EXPECT_EQ(render({on(0, 48), on(20, 52), off(50, 48), off(70, 52), {70, 99, 0, 0}, on(75, 1)}),
              setUpAnd({{0, 0x000000C0}, {0, 0x007F3090}, {20, 0x007F3490}, {30, 0x00003090},
                        {20, 0x00003490}, {5, 0x007F0190}}));
    // Deltas of up to 32 bits are kept whole.
    EXPECT_EQ(render({on(0, 48), off(4294967295, 48)}),
              setUpAnd({{0, 0x000000C0}, {0, 0x007F3090}, {4294967295u, 0x00003090}}));
}

TEST(StreamRenderer, CutsGapsBeyondTheLongestDelta)
{
    // A gap beyond 32 bits neither wraps round to a short delta nor
    // reorders the notes; an event out of order plays at once.
    EXPECT_EQ(render({on(0, 48), off(4294967296, 48), on(4294967296 + 8589934592, 50),
                      off(4294967296 + 8589934592 + 3, 50), on(5, 1)}),
              setUpAnd({{0, 0x000000C0}, {0, 0x007F3090}, {4294967295u, 0x00003090},
                        {4294967295u, 0x007F3290}, {3, 0x00003290}, {0, 0x007F0190}}));
}

TEST(StreamRenderer, KeepsAtMost5461Events)
{
    std::vector<NoteEvent> events;
    for (int i = 0; i < 3000; ++i) {
        // Each note ends on the tick where the next starts, and its off is listed before that on,
        // so the times never go back.
        events.push_back(on(i, i % 128));
        events.push_back(off(i + 1, i % 128));
    }
    StreamBuffer buffer;
    RenderEvents(buffer, {}, true, events);
    EXPECT_EQ(buffer.count(), 5461u);
    // 5,461 events of 12 bytes; one more would make 65,544 and pass 64 KiB.
    EXPECT_EQ(buffer.length(), 65532u);
    // 15 set-up events and a program change, then the records in order.
    const std::size_t lastRecord = 5461 - 16 - 1;
    const NoteEvent& record = events[lastRecord];
    const StreamEvent last = buffer.event(5460);
    EXPECT_EQ(last.data1(), record.value);
    EXPECT_EQ(last.data2(), record.kind == kNoteOnKind ? 127 : 0);

    // Direct appends: the 5,462nd and every later one are dropped.
    StreamBuffer full;
    for (std::size_t i = 0; i < kMaxStreamEvents; ++i)
        ASSERT_TRUE(full.append({1, 0, 2}));
    EXPECT_FALSE(full.append({1, 0, 2}));
    // This call reports nothing here, so the unchanged count and length below show that its event
    // was dropped.
    AddShortEvent(full, 0, 0, kNoteOnKind, 0x7F3C, false);
    EXPECT_EQ(full.count(), 5461u);
    EXPECT_EQ(full.length(), 65532u);
}

TEST(StreamRenderer, BuildsShortEventsFromKindChannelAndValue)
{
    // The word is the value shifted up one byte over the status: 0x0C06 on channel 0 gives
    // 0x000C06B0. A note off has the status of a note on, 0x90, with velocity 0. The callback flag
    // adds 0x40000000. Data bytes are passed on as they are: 0xFFFF stays 0xFFFF, above MIDI's
    // 7-bit range, so limiting them is up to the caller.
    struct Case {
        std::uint8_t kind;
        std::uint8_t channel;
        std::uint16_t value;
        bool callback;
        std::uint32_t word;
    };
    const Case cases[] = {
        {kDataEntryKind, 0, 0x0C06, false, 0x000C06B0},
        {kProgramChangeKind, 15, 0x0013, false, 0x000013CF},
        {kNoteOnKind, 9, 0x7F23, false, 0x007F2399},
        {kNoteOffKind, 1, 0x0023, false, 0x00002391},
        {kPitchBendKind, 0, 0x4123, false, 0x004123E0},
        {kModulationKind, 0, 0x0001, true, 0x400001B0},
        {99, 0x1A, 0xFFFF, false, 0x00FFFFBA}, // any other kind: 0xB0; channel's low 4 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        StreamBuffer buffer;
        // 7 is the delta and must arrive unchanged, while the stream id is expected to be 0.
        AddShortEvent(buffer, 7, c.channel, c.kind, c.value, c.callback);
        ASSERT_EQ(buffer.count(), 1u);
        EXPECT_EQ(buffer.event(0), (StreamEvent{7, 0, c.word}));
    }
}

} // namespace
} // namespace tonvista::midigen
