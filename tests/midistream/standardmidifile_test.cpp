// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/standardmidifile.h"

#include "tests/midistream/streambytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <fluidsynth.h>
#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

using testing::StreamBytes;

struct HeardEvent {
    int tick;
    int type;
    int channel;
    int key;
    int value;
    friend bool operator==(const HeardEvent&, const HeardEvent&) = default;
};

struct Listener {
    fluid_player_t* player = nullptr;
    std::vector<HeardEvent> heard;
};

int hear(void* data, fluid_midi_event_t* event)
{
    auto* listener = static_cast<Listener*>(data);
    listener->heard.push_back({fluid_player_get_current_tick(listener->player), fluid_midi_event_get_type(event),
                               fluid_midi_event_get_channel(event), fluid_midi_event_get_key(event),
                               fluid_midi_event_get_velocity(event)});
    return FLUID_OK;
}

// FluidSynth's own MIDI file player reads the file back; it hears every channel message with the
// player's tick when it is played, on the synthesizer's sample clock.
std::vector<HeardEvent> playedByFluidSynth(const std::vector<std::uint8_t>& file)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    Listener listener;
    listener.player = new_fluid_player(synth);
    fluid_player_set_playback_callback(listener.player, &hear, &listener);
    EXPECT_EQ(fluid_player_add_mem(listener.player, file.data(), file.size()), FLUID_OK);
    EXPECT_EQ(fluid_player_play(listener.player), FLUID_OK);
    std::vector<float> left(64);
    std::vector<float> right(64);
    for (int block = 0; block < 200'000 && fluid_player_get_status(listener.player) == FLUID_PLAYER_PLAYING; ++block)
        fluid_synth_write_float(synth, 64, left.data(), 0, 1, right.data(), 0, 1);
    EXPECT_EQ(fluid_player_get_status(listener.player), FLUID_PLAYER_DONE);
    delete_fluid_player(listener.player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return listener.heard;
}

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
    bytes.noteOn(10, 60).raw({15, 0, 0x01000000}).raw({5, 0, 0x0000F0F0}).noteOff(30, 60);
    const std::vector<std::uint8_t> file = standardMidiFile(bytes.bytes());
    const std::vector<std::uint8_t> track(file.begin() + 22 + 7, file.end());
    const std::vector<std::uint8_t> expected{10, 0x90, 60, 127, 50, 0x90, 60, 0, 0, 0xFF, 0x2F, 0};
    EXPECT_EQ(track, expected) << "the tempo event, then the notes 50 ticks apart";
}

TEST(StandardMidiFile, SplitsDeltasBeyondFourBytes)
{
    StreamBytes bytes;
    bytes.noteOn(0, 60).noteOff(0x10000005, 60);
    const std::vector<std::uint8_t> file = standardMidiFile(bytes.bytes());
    const std::vector<std::uint8_t> tail(file.end() - 16, file.end());
    const std::vector<std::uint8_t> expected{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0, 6, 0x90, 60, 0, 0, 0xFF, 0x2F, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(tail.begin() + 1, tail.end()), expected);
}

TEST(StandardMidiFile, FluidSynthPlaysTheSameNotesAtTheSameTicks)
{
    StreamBytes bytes = testing::arpeggio({48, 52, 55, 60}, 100);
    bytes.message(7, 0xE0, 0x23, 0x41).message(3, 0xB9, 7, 100).message(0, 0xD2, 64);
    std::vector<HeardEvent> heard = playedByFluidSynth(standardMidiFile(bytes.bytes()));

    std::vector<HeardEvent> expected;
    for (const TimedStreamEvent& timed : timedStreamEvents(decodeStreamEvents(bytes.bytes()))) {
        const StreamEvent& event = timed.event;
        const int status = event.status() & 0xF0;
        const bool oneData = status == 0xC0 || status == 0xD0;
        expected.push_back({static_cast<int>(timed.tick), status, event.status() & 0x0F, oneData || status == 0xE0 ? 0 : event.data1(),
                            oneData || status == 0xE0 ? 0 : event.data2()});
    }
    constexpr int kTempoMeta = 0x51;
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), (HeardEvent{0, kTempoMeta, 0, 500'000, 0})) << "the tempo comes first";
    heard.erase(heard.begin());
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t index = 0; index < heard.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(heard[index].tick, expected[index].tick);
        EXPECT_EQ(heard[index].type, expected[index].type);
        EXPECT_EQ(heard[index].channel, expected[index].channel);
        if (expected[index].type == 0x90) {
            EXPECT_EQ(heard[index].key, expected[index].key);
            EXPECT_EQ(heard[index].value, expected[index].value);
        }
    }
}

TEST(StandardMidiFile, ReplacesAFileOnlyWhenWritten)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("piece.mid"));
    const StreamBytes bytes = testing::arpeggio({60, 64, 67});
    ASSERT_TRUE(writeStandardMidiFile(path, bytes.bytes()).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const std::vector<std::uint8_t> expected = standardMidiFile(bytes.bytes());
    EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(expected.data()), static_cast<qsizetype>(expected.size())));

    const FileOutputResult unwritable = writeStandardMidiFile(directory.filePath(QStringLiteral("missing/piece.mid")), bytes.bytes());
    EXPECT_FALSE(unwritable.ok);
    EXPECT_TRUE(unwritable.error.startsWith(QStringLiteral("cannot write "))) << unwritable.error.toStdString();
}

} // namespace
} // namespace tonvista::midigen
