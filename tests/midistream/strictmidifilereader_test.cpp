// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The strict reader that the MIDI file writer's fuzz target judges by: it reads what the format
// allows and refuses the rest, so a writer fault cannot slip past it.
#include "tests/support/strictmidifilereader.h"

#include "midigen/stream/files/standardmidifile.h"
#include "tests/midistream/streambytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::readStrictMidiFile;
using Bytes = std::vector<std::uint8_t>;

// A format 0 file at 50 ticks per quarter note with one track of these bytes.
Bytes formatZero(const Bytes& track)
{
    // The track length is written into the last of its four bytes alone, so a track must stay
    // under 256 bytes. It is taken from the bytes given, which keeps the chunk length right even
    // when the events inside are malformed.
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 50, 'M', 'T', 'r', 'k', 0, 0, 0,
               static_cast<std::uint8_t>(track.size())};
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// Delta 0, then the End of Track meta event with its length of 0.
const Bytes kEnd{0, 0xFF, 0x2F, 0};

// The left side is taken by value, so joining leaves shared pieces such as kEnd unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(StrictMidiFileReader, ReadsTheWritersFilesWithTheirTicks)
{
    const testing::StreamBytes stream = testing::StreamBytes().message(0, 0xC0, 5).noteOn(0, 60).noteOff(200, 60);
    const std::vector<std::uint8_t> written = standardMidiFile(stream.bytes());
    const testing::MidiFileReading reading = readStrictMidiFile(written);
    // The optional must hold a file before it is dereferenced below; on failure the reader's error
    // is shown.
    ASSERT_TRUE(reading.file) << reading.error;
    EXPECT_EQ(reading.file->format, 0);
    EXPECT_EQ(reading.file->division, 50);
    ASSERT_EQ(reading.file->tracks.size(), 1U);
    const std::vector<testing::MidiFileEvent>& events = reading.file->tracks[0];
    ASSERT_EQ(events.size(), 5U);
    // The reading leaves out the length byte, 3, that the file has after 0x51.
    EXPECT_EQ(events[0].bytes(), (Bytes{0xFF, 0x51, 0x07, 0xA1, 0x20}));
    EXPECT_EQ(events[1].bytes(), (Bytes{0xC0, 5}));
    EXPECT_EQ(events[2].bytes(), (Bytes{0x90, 60, 127}));
    EXPECT_EQ(events[3].bytes(), (Bytes{0x90, 60, 0}));
    EXPECT_EQ(events[3].tick, 200U);
    EXPECT_TRUE(events[4].isMeta(0x2F));
    // End of Track has delta 0, so it falls on the tick of the note off.
    EXPECT_EQ(events[4].tick, 200U);
}

TEST(StrictMidiFileReader, TakesRunningStatusAndSkipsChunksOfOtherTypes)
{
    // The second note has no status byte and takes over 0x90; the last data byte, 4, takes over
    // 0xC1, which needs just one. The deltas 0, 10, 0 and 5 add up to the ticks 0, 10, 10 and 15.
    Bytes file = formatZero(Bytes{0, 0x90, 60, 127, 10, 64, 127, 0, 0xC1, 3, 5, 4} + kEnd);
    // Offset 14 is the end of the file header, so the foreign chunk comes before the track. The
    // header still declares one track: the chunk must not count as one.
    file.insert(file.begin() + 14, {'X', 'y', 'z', 'w', 0, 0, 0, 2, 1, 2});
    const testing::MidiFileReading reading = readStrictMidiFile(file);
    ASSERT_TRUE(reading.file) << reading.error;
    const std::vector<testing::MidiFileEvent>& events = reading.file->tracks.at(0);
    ASSERT_EQ(events.size(), 5U);
    EXPECT_EQ(events[1].bytes(), (Bytes{0x90, 64, 127}));
    EXPECT_EQ(events[1].tick, 10U);
    EXPECT_EQ(events[3].bytes(), (Bytes{0xC1, 4}));
    EXPECT_EQ(events[3].tick, 15U);
}

TEST(StrictMidiFileReader, RefusesWhatTheFormatDoesNotAllow)
{
    const Bytes note{0, 0x90, 60, 127};
    Bytes twoTracks = formatZero(note + kEnd);
    // In the files of formatZero, byte 11 is the low byte of the track count, 13 of the division,
    // 7 of the header length and 21 of the track length. Changing one of them leaves the rest of
    // the file well formed.
    twoTracks[11] = 2;
    Bytes zeroDivision = formatZero(note + kEnd);
    zeroDivision[13] = 0;
    Bytes longHeader = formatZero(note + kEnd);
    longHeader[7] = 7;
    Bytes chunkTooLong = formatZero(note + kEnd);
    // The track has 4 + 4 = 8 bytes and now claims 9, one more than the file has left.
    chunkTooLong[21] = static_cast<std::uint8_t>(chunkTooLong[21] + 1);
    struct Case {
        const char* what;
        Bytes file;
    };
    // The delta of five bytes stands for 128^4 = 268,435,456, one more than four bytes can hold.
    // In the running status case the earlier 0x90 must not survive the meta event, so 61 has no
    // status to belong to. The meta event cut short announces 5 bytes and has one.
    const Case cases[] = {
        {"no header", Bytes{'M', 'T', 'r', 'k'}},
        {"a header of 7 bytes", longHeader},
        {"format 0 with two tracks", twoTracks},
        {"division 0", zeroDivision},
        {"a chunk longer than the file", chunkTooLong},
        {"bytes after the last track", formatZero(note + kEnd) + Bytes{0}},
        {"no End of Track", formatZero(note)},
        {"an event after End of Track", formatZero(kEnd + note)},
        {"End of Track with data", formatZero(note + Bytes{0, 0xFF, 0x2F, 1, 0})},
        {"a tempo of two bytes", formatZero(Bytes{0, 0xFF, 0x51, 2, 7, 0xA1} + kEnd)},
        {"a data byte of eight bits", formatZero(Bytes{0, 0x90, 60, 128} + kEnd)},
        {"a data byte with no status to run on", formatZero(Bytes{0, 60, 127} + kEnd)},
        {"running status after a meta event", formatZero(note + Bytes{0, 0xFF, 0x01, 0, 0, 61, 127} + kEnd)},
        {"a delta of five bytes", formatZero(Bytes{0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 127} + kEnd)},
        {"a real-time message", formatZero(Bytes{0, 0xF8} + kEnd)},
        {"a meta event cut short", formatZero(Bytes{0, 0xFF, 0x01, 5, 'a'})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::MidiFileReading reading = readStrictMidiFile(c.file);
        // A refusal has two sides: no file is returned, not even a partial one, and the error says
        // why.
        EXPECT_FALSE(reading.file);
        EXPECT_FALSE(reading.error.empty());
    }
}

} // namespace
} // namespace tonvista::midigen
