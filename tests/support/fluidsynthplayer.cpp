// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fluidsynthplayer.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace tonvista::midigen::testing {

namespace {

// What the playback callback collects: the player, to ask it for the tick, and the events so far.
struct Listener {
    // Set before playback starts, because listen asks this player for its tick on each event.
    fluid_player_t* player = nullptr;
    std::vector<PlayedEvent> heard;
};

// The player calls this in place of its default handler, so the events are collected here and none
// reaches the synthesizer. All of it happens inside the rendering calls of playedByFluidSynth, and
// data is that function's Listener.
int listen(void* data, fluid_midi_event_t* event)
{
    auto* state = static_cast<Listener*>(data);
    const int tick = fluid_player_get_current_tick(state->player);
    const int type = fluid_midi_event_get_type(event);
    // For a tempo event the key getter returns the event's first parameter, which holds the
    // microseconds per quarter.
    if (type < 0x80 || type >= 0xF0) { // the tempo, and any other meta or system event
        state->heard.push_back({tick, type, static_cast<std::uint32_t>(fluid_midi_event_get_key(event))});
        return FLUID_OK;
    }
    // FluidSynth keeps type and channel apart; joined again, 0x90 on channel 3 gives 0x93.
    const int status = type | fluid_midi_event_get_channel(event);
    int data1 = fluid_midi_event_get_key(event);
    int data2 = fluid_midi_event_get_velocity(event);
    // These kinds have one data byte, so the second is set to 0 rather than read from the event.
    if (type == 0xC0 || type == 0xD0) {
        data1 = fluid_midi_event_get_program(event);
        data2 = 0;
    } else if (type == 0xE0) {
        // The bend is a 14-bit number sent low seven bits first: the centre, 8192, becomes data
        // bytes 0 and 64.
        const int pitch = fluid_midi_event_get_pitch(event);
        data1 = pitch & 0x7F;
        data2 = pitch >> 7;
    } else if (type == 0xB0) {
        data1 = fluid_midi_event_get_control(event);
        data2 = fluid_midi_event_get_value(event);
    }
    // The type stays as played: a note off keeps 0x80 here although its message begins with 0x90
    // and the channel.
    state->heard.push_back({tick, type, shortMessage(status, data1, data2)});
    return FLUID_OK;
}

} // namespace

// Packs the status into the lowest byte, then data1 and data2 above it: 0x90, 60, 100 gives
// 0x643C90. The data bytes are not masked, so callers pass values from 0 to 127.
std::uint32_t shortMessage(int status, int data1, int data2)
{
    const int kind = status & 0xF0;
    // The release velocity is dropped: 0x83, 60, 64 gives 0x3C93.
    if (kind == 0x80)
        return static_cast<std::uint32_t>((status & 0x0F) | 0x90 | data1 << 8);
    if (kind == 0xC0 || kind == 0xD0)
        return static_cast<std::uint32_t>(status | data1 << 8);
    return static_cast<std::uint32_t>(status | data1 << 8 | data2 << 16);
}

void PrintTo(const PlayedEvent& event, std::ostream* out)
{
    *out << event.tick << ":" << std::hex << event.type << ":" << event.message << std::dec;
}

PlayedEvent channelMessage(int tick, std::uint32_t message)
{
    // The status is the lowest byte, and the mask removes its channel: 0x643C93 has type 0x90.
    return {tick, static_cast<int>(message & 0xF0), message};
}

std::vector<PlayedEvent> playedByFluidSynth(std::span<const std::uint8_t> file)
{
    // Declared before the player, so it is destroyed after it and the callback's pointer stays
    // good.
    Listener listener;
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       &delete_fluid_settings);
    // The player's time then follows the samples rendered, not the wall clock, so the ticks do not
    // depend on the machine's speed.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              &delete_fluid_synth);
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                                 &delete_fluid_player);
    listener.player = player.get();
    fluid_player_set_playback_callback(player.get(), &listen, &listener);
    EXPECT_EQ(fluid_player_add_mem(player.get(), file.data(), file.size()), FLUID_OK);
    EXPECT_EQ(fluid_player_play(player.get()), FLUID_OK);
    constexpr int kBlock = 64;
    std::vector<float> block(2 * kBlock);
    // Rendering is what moves the player on; the audio itself is discarded. The guard ends a file
    // that never finishes: a million blocks of 64 frames are about 24 minutes at 44,100 Hz.
    for (int guard = 0; fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && guard < 1'000'000; ++guard)
        fluid_synth_write_float(synth.get(), kBlock, block.data(), 0, 2, block.data(), 1, 2);
    EXPECT_EQ(fluid_player_get_status(player.get()), FLUID_PLAYER_DONE);
    return listener.heard;
}

} // namespace tonvista::midigen::testing
