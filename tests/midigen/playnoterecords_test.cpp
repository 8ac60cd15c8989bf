// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/playnoterecords.h"
#include "midigen/core/renderer/streamrenderer.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonvista::midigen {
namespace {

using testing::off;
using testing::on;
using testing::program;

// Whole vectors are compared, so a missing, extra or misplaced record fails the case. Each note
// starts at tick 0 and ends at the tick equal to Duration, even when that is 0.
TEST(PlayNoteRecords, ProgramChangeThenTheNote)
{
    struct Case {
        const char* name;
        TMGInstrument instrument;
        std::uint8_t currentChannel;
        std::uint32_t duration;
        std::int32_t note;
        std::vector<NoteEvent> records;
    };
    const Case cases[] = {
        {"defaults", mgAcousticGrandPiano, 0, 50, 60, {program(0, 0), on(0, 60), off(50, 60)}},
        {"channel 5", mgChurchOrgan, 4, 7, 0, {program(0, 19, 4), on(0, 0, 4), off(7, 0, 4)}},
        // A percussion member on a melodic channel plays its sound on channel 9.
        {"bass drum", mgAcousticBassDrum, 0, 50, 60,
         {program(0, 128, 9), on(0, 128, 9), off(50, 128, 9)}},
        // On the percussion channel the note number is the drum key.
        {"percussion channel", mgAcousticGrandPiano, 9, 50, 36, {on(0, 36, 9), off(50, 36, 9)}},
        {"percussion member there", mgOpenTriangle, 9, 50, 36, {on(0, 36, 9), off(50, 36, 9)}},
        {"longest note", mgAcousticGrandPiano, 0, 4294967295u, 60,
         {program(0, 0), on(0, 60), off(4294967295, 60)}},
        {"no length", mgAcousticGrandPiano, 0, 0, 60, {program(0, 0), on(0, 60), off(0, 60)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidiGenProperties properties;
        properties.instrument = c.instrument;
        properties.duration = c.duration;
        EXPECT_EQ(playNoteRecords(c.note, properties, c.currentChannel), c.records);
    }
}

// Fifteen set-up events come first, so the program change sits at index 15, the note on at 16 and
// the note off at 17.
TEST(PlayNoteRecords, RenderAsPlayNoteSends)
{
    // Bass drum on channel 1: program change 127 and key 35, both on channel 9.
    MidiGenProperties properties;
    properties.instrument = mgAcousticBassDrum;
    StreamBuffer buffer;
    RenderEvents(buffer, properties, true, playNoteRecords(60, properties, 0));
    ASSERT_EQ(buffer.count(), 18u);
    // The lowest byte is the status and the next the first data byte: C9 is a program change on
    // channel 9. The record's 128 does not fit in seven bits and goes out as 7F, 127.
    EXPECT_EQ(buffer.event(15), (StreamEvent{0, 0, 0x00007FC9}));
    EXPECT_EQ(buffer.event(16), (StreamEvent{0, 0, 0x007F2399}));
    // The note off is sent as a note on with velocity 0, and its delta of 50 is the default
    // Duration.
    EXPECT_EQ(buffer.event(17), (StreamEvent{50, 0, 0x00002399}));

    // Channel 10: the first-record rule sends Instrument, limited, on channel 9.
    properties.channel = mgCh10;
    buffer.clear();
    RenderEvents(buffer, properties, true, playNoteRecords(36, properties, 9));
    // The records hold only the note on and off here, yet the count is again 18 because the
    // renderer adds the program change itself.
    ASSERT_EQ(buffer.count(), 18u);
    EXPECT_EQ(buffer.event(15), (StreamEvent{0, 0, 0x00007FC9}));
    // The key is 0x24, the 36 passed in, not the 35 of the bass drum in Instrument.
    EXPECT_EQ(buffer.event(16), (StreamEvent{0, 0, 0x007F2499}));
}

TEST(PlayNoteNumber, IsNotePlusTwelveTimesOctave)
{
    EXPECT_EQ(playNoteNumber(mgC, 4), 48);
    EXPECT_EQ(playNoteNumber(mgC, 5), 60);
    EXPECT_EQ(playNoteNumber(mgA, 0), 9);
    // 11 + 12 x 10 = 131, above the MIDI limit of 127: the sum is returned without being clamped.
    EXPECT_EQ(playNoteNumber(mgB, 10), 131);
}

} // namespace
} // namespace tonvista::midigen
