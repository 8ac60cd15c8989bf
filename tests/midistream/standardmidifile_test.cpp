// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/files/standardmidifile.h"
#include "utils/reasontext.h"

#include "tests/support/fluidsynthplayer.h"
#include "tests/midistream/streambytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

using testing::PlayedEvent;
using testing::StreamBytes;

// Compares the whole file byte for byte. The track length of 27 counts 7 bytes of tempo, then 4,
// 3, 4 and 5 for the channel messages and 4 for the end of track. The delta 200 takes two bytes,
// 0x81 0x48, as 1 * 128 + 72.
TEST(StandardMidiFile, WritesFormatZeroWithTempoEventsAndEndOfTrack)
{
    const StreamBytes bytes = StreamBytes().message(0, 0xB0, 121).message(0, 0xC0, 5).noteOn(0, 60).noteOff(200, 60);
    const std::vector<std::uint8_t> expected{
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 50,                 // format 0, one track, 50 per quarter
        'M', 'T', 'r', 'k', 0, 0, 0, 27,                                  //
        0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,                               // tempo 500,000 us
        0, 0xB0, 121, 0,                                                  // reset all controllers
        0, 0xC0, 5,                                                       // program change: one data byte
        0, 0x90, 60, 127,                                                 //
        0x81, 0x48, 0x90, 60, 0,                                          // delta 200, note off as velocity 0
        0, 0xFF, 0x2F, 0};
    EXPECT_EQ(standardMidiFile(bytes.bytes()), expected);
}

TEST(StandardMidiFile, KeepsTheTimeOfEventsItLeavesOut)
{
    StreamBytes bytes;
    // Neither raw event reaches the file, one having 1 in the top byte of its word and the other
    // status 0xF0. Their deltas must still count, so the note off comes 15 + 5 + 30 = 50 ticks
    // after the note on.
    bytes.noteOn(10, 60).raw({15, 0, 0x01000000}).raw({5, 0, 0x0000F0F0}).noteOff(30, 60);
    const std::vector<std::uint8_t> file = standardMidiFile(bytes.bytes());
    // Skips the 14 bytes of the header chunk, the 8 bytes of the track's tag and length, and the 7
    // bytes of the tempo event, leaving only what came from the stream.
    const std::vector<std::uint8_t> track(file.begin() + 22 + 7, file.end());
    const std::vector<std::uint8_t> expected{10, 0x90, 60, 127, 50, 0x90, 60, 0, 0, 0xFF, 0x2F, 0};
    EXPECT_EQ(track, expected) << "the tempo event, then the notes 50 ticks apart";
}

TEST(StandardMidiFile, SplitsDeltasBeyondFourBytes)
{
    StreamBytes bytes;
    // A variable-length delta holds at most 0x0FFFFFFF in its four bytes. This one is 6 more, so
    // the full maximum goes to an empty text event (0xFF 0x01 0) that only carries time, and the
    // note off follows with delta 6.
    bytes.noteOn(0, 60).noteOff(0x10000005, 60);
    const std::vector<std::uint8_t> file = standardMidiFile(bytes.bytes());
    // Sixteen bytes are taken but fifteen compared: the first belongs to the note on before the
    // long delta and is dropped below.
    const std::vector<std::uint8_t> tail(file.end() - 16, file.end());
    const std::vector<std::uint8_t> expected{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0, 6, 0x90, 60, 0, 0, 0xFF, 0x2F, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(tail.begin() + 1, tail.end()), expected);
}

TEST(StandardMidiFile, FluidSynthPlaysTheSameNotesAtTheSameTicks)
{
    StreamBytes bytes = testing::arpeggio({48, 52, 55, 60}, 100);
    // Adds a pitch bend with two differing data bytes, a controller on channel index 9 and a
    // program change on index 2, so that swapped data bytes, a lost channel or a wrong message
    // length would show up.
    bytes.message(7, 0xE0, 0x23, 0x41).message(3, 0xB9, 7, 100).message(0, 0xD2, 64);
    std::vector<PlayedEvent> heard = testing::playedByFluidSynth(standardMidiFile(bytes.bytes()));

    std::vector<PlayedEvent> expected;
    // The expectation is decoded from the same stream bytes, with deltas summed to absolute ticks,
    // because the player reports ticks and not deltas.
    for (const TimedStreamEvent& timed : timedStreamEvents(decodeStreamEvents(bytes.bytes()))) {
        const StreamEvent& event = timed.event;
        expected.push_back(testing::channelMessage(
            static_cast<int>(timed.tick), testing::shortMessage(event.status(), event.data1(), event.data2())));
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), (PlayedEvent{0, testing::kTempoMeta, 500'000})) << "the tempo comes first";
    // The writer adds the tempo itself and the stream has no event for it, so it must go before
    // the two lists are compared index by index.
    heard.erase(heard.begin());
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t index = 0; index < heard.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(heard[index].tick, expected[index].tick);
        EXPECT_EQ(heard[index].type, expected[index].type);
        // The channel and both data bytes, of every kind of message.
        EXPECT_EQ(heard[index].message, expected[index].message);
    }
}

TEST(StandardMidiFile, ReplacesAFileOnlyWhenWritten)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("piece.mid"));
    const StreamBytes bytes = testing::arpeggio({60, 64, 67});
    ASSERT_TRUE(writeStandardMidiFile(path, bytes.bytes()).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const std::vector<std::uint8_t> expected = standardMidiFile(bytes.bytes());
    EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(expected.data()), static_cast<qsizetype>(expected.size())));

    // The parent directory "missing" is never created, so the target cannot be opened for writing
    // and the call has to report a failure.
    const utils::Status unwritable = writeStandardMidiFile(directory.filePath(QStringLiteral("missing/piece.mid")), bytes.bytes());
    EXPECT_FALSE(unwritable.ok());
    EXPECT_TRUE(utils::reasonText(unwritable.reason()).startsWith(QStringLiteral("cannot write "))) << utils::reasonText(unwritable.reason()).toStdString();
}

} // namespace
} // namespace tonvista::midigen
