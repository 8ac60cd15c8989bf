// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/input/heldnotes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonvista::midigen {
namespace {

using Kind = MidiInputEvent::Kind;

// Short lists of MIDI input events go in, and the notes that still sound afterwards are compared
// with a list written by hand. The small builders make the events. Two tables give whole lists to
// heldNotesAfter(), so their cases do not depend on one another. The last test instead feeds one
// HeldNotes object step by step and checks what apply() returns, so there the order of the lines
// matters.
MidiInputEvent on(int note, int velocity = 100, int channel = 0)
{
    // The casts keep values just outside MIDI's range: channel 16 and note 128 still fit in a byte
    // and arrive unchanged, which the case on such values needs. From 256 on a value would wrap,
    // 256 to note 0.
    return {Kind::NoteOn, std::uint8_t(channel), std::uint8_t(note), std::uint8_t(velocity)};
}
MidiInputEvent off(int note, int channel = 0)
{
    return {Kind::NoteOff, std::uint8_t(channel), std::uint8_t(note), 64};
}
MidiInputEvent control(int controller, int value, int channel = 0)
{
    // A controller event uses the same two data bytes as a note: its number stands where the note
    // would, its value where the velocity would.
    return {Kind::Controller, std::uint8_t(channel), std::uint8_t(controller), std::uint8_t(value)};
}
MidiInputEvent pedal(bool down, int channel = 0) { return control(64, down ? 127 : 0, channel); }
// Its channel is 0 and its source is left at the default, yet the cases expect it to end notes and
// pedals of other sources too.
const MidiInputEvent kReset{Kind::Reset, 0, 0, 0};

TEST(HeldNotes, FollowsKeysPedalAndChannelMessages)
{
    // The lists are compared element by element, so `held` must be in ascending order: keys 67,
    // 60, 64 give {60, 64, 67}.
    struct Case {
        const char* what;
        std::vector<MidiInputEvent> events;
        std::vector<int> held;
    };
    // A note sounds while its key is down or its channel's pedal holds it. With the pedal down,
    // keys 60 and 64 struck and 60 released, lifting the pedal leaves {64}. Controller 123 acts as
    // a release of the keys, so the pedal still holds 60, whereas 120 ends sustained notes at
    // once. Controller 121 lifts the pedal but leaves pressed keys down.
    const Case cases[] = {
        {"a key down", {on(60)}, {60}},
        {"a chord, in any order", {on(67), on(60), on(64)}, {60, 64, 67}},
        {"note on with velocity 0 releases", {on(60), on(64), on(60, 0)}, {64}},
        {"note off releases", {on(60), on(64), off(60)}, {64}},
        {"a release of a key never pressed", {off(60)}, {}},
        {"the pedal holds a released key", {on(60), pedal(true), off(60)}, {60}},
        {"and lets it go when it comes up", {on(60), pedal(true), off(60), pedal(false)}, {}},
        {"keys still down stay when the pedal comes up",
         {pedal(true), on(60), on(64), off(60), pedal(false)}, {64}},
        {"a key struck again while held by the pedal",
         {pedal(true), on(60), off(60), on(60), pedal(false)}, {60}},
        {"a pedal value of 64 holds", {control(64, 64), on(60), off(60)}, {60}},
        {"pedal values from 64 hold, below do not",
         {control(64, 64), on(60), off(60), control(64, 63)}, {}},
        {"a value of 63 is no pedal", {control(64, 63), on(60), off(60)}, {}},
        {"all notes off", {on(60), on(64), control(123, 0)}, {}},
        {"all notes off under the pedal", {pedal(true), on(60), control(123, 0)}, {60}},
        {"and the pedal then comes up", {pedal(true), on(60), control(123, 0), pedal(false)}, {}},
        {"omni and mono messages end notes too", {on(60), control(124, 0), on(62), control(127, 0)}, {}},
        {"all sound off ends held and sustained notes",
         {pedal(true), on(60), off(60), on(64), control(120, 0)}, {}},
        {"reset all controllers lifts the pedal",
         {pedal(true), on(60), off(60), on(64), control(121, 0)}, {64}},
        {"and what is released after it is gone",
         {pedal(true), on(60), control(121, 0), off(60)}, {}},
        {"other controllers change nothing", {on(60), control(7, 100), control(1, 0)}, {60}},
        {"the same key on two channels", {on(60, 100, 0), on(60, 100, 1), off(60, 0)}, {60}},
        {"a pedal holds its own channel only",
         {pedal(true, 1), on(60, 100, 0), off(60, 0), on(64, 100, 1), off(64, 1)}, {64}},
        {"all notes off on one channel", {on(60, 100, 0), on(64, 100, 2), control(123, 0, 2)}, {60}},
        {"a reset ends everything, pedals too",
         {pedal(true), on(60), kReset, on(62), off(62)}, {}},
        {"channels and notes outside MIDI are left out",
         {on(60, 100, 16), on(128), {Kind::Controller, 0, 200, 127}, on(61)}, {61}},
        {"the lowest and highest notes", {on(0), on(127)}, {0, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heldNotesAfter(c.events), c.held);
    }
}

// Two keyboards, each with its own keys and pedal: one that leaves takes only its own notes.
TEST(HeldNotes, KeepsEachSendersNotesApart)
{
    const std::uint16_t first = sourceOf(20, 0);
    const std::uint16_t second = sourceOf(21, 0);
    // The event is taken by value, so the builders above can be reused and the copy stamped with
    // its sender.
    const auto from = [](MidiInputEvent event, std::uint16_t source) {
        event.source = source;
        return event;
    };
    const MidiInputEvent firstGone{Kind::SourceGone, 0, 0, 0, first};
    // kAnyPort in place of a port number makes this match client 20 as a whole, so the notes of
    // its port 0 must go as well.
    const MidiInputEvent firstClientGone{Kind::SourceGone, 0, 0, 0, sourceOf(20, kAnyPort)};
    struct Case {
        const char* what;
        std::vector<MidiInputEvent> events;
        std::vector<int> held;
    };
    const Case cases[] = {
        {"both keyboards' keys", {from(on(60), first), from(on(64), second)}, {60, 64}},
        {"one leaves", {from(on(60), first), from(on(64), second), firstGone}, {64}},
        {"its whole client leaves", {from(on(60), first), from(on(64), second), firstClientGone}, {64}},
        {"a key held on both stays with the other",
         {from(on(60), first), from(on(60), second), firstGone}, {60}},
        {"one's note off leaves the other's key down",
         {from(on(60), first), from(on(60), second), from(off(60), first)}, {60}},
        {"one's pedal holds its own keys only",
         {from(pedal(true), first), from(on(60), first), from(on(64), second), from(off(60), first),
          from(off(64), second)},
         {60}},
        {"a reset ends both", {from(on(60), first), from(on(64), second), kReset}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heldNotesAfter(c.events), c.held);
    }
}

TEST(HeldNotes, SaysWhenTheHeldNotesChange)
{
    HeldNotes held;
    EXPECT_TRUE(held.empty());
    // The result tells whether the set of sounding notes changed, not whether the event was
    // understood: here it goes from {} to {60}.
    EXPECT_TRUE(held.apply(on(60)));
    EXPECT_FALSE(held.apply(on(60)));      // already down
    EXPECT_FALSE(held.apply(pedal(true))); // nothing released yet
    EXPECT_FALSE(held.apply(off(60)));     // still sounding under the pedal
    EXPECT_FALSE(held.apply(on(60, 100, 3))); // sounding already, on channel 0
    EXPECT_FALSE(held.apply(control(7, 20)));
    EXPECT_FALSE(held.apply(off(60, 3)));  // channel 0 still holds 60
    // Lifting the pedal takes away the last hold on 60, so the set goes from {60} to {}. It also
    // shows that one note off was enough for the two note ons on channel 0.
    EXPECT_TRUE(held.apply(pedal(false)));
    EXPECT_TRUE(held.empty());
    EXPECT_FALSE(held.apply(kReset));
    EXPECT_EQ(held.notes(), std::vector<int>{});
}

} // namespace
} // namespace tonvista::midigen
