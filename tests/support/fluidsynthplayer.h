// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

namespace tonvista::midigen::testing {

inline constexpr int kTempoMeta = 0x51;

/// The short message of a channel message as a stream carries it: a note off as a note on with
/// velocity 0, a program change or channel pressure with no second data byte.
inline std::uint32_t shortMessage(int status, int data1, int data2)
{
    const int kind = status & 0xF0;
    if (kind == 0x80)
        return static_cast<std::uint32_t>((status & 0x0F) | 0x90 | data1 << 8);
    if (kind == 0xC0 || kind == 0xD0)
        return static_cast<std::uint32_t>(status | data1 << 8);
    return static_cast<std::uint32_t>(status | data1 << 8 | data2 << 16);
}

/// One event as a player delivers it, with its tick.
struct PlayedEvent {
    int tick = 0;
    int type = 0;              ///< the status as played, without its channel, or kTempoMeta
    std::uint32_t message = 0; ///< the short message, or the tempo in microseconds per quarter
    friend bool operator==(const PlayedEvent&, const PlayedEvent&) = default;
    friend void PrintTo(const PlayedEvent& event, std::ostream* out)
    {
        *out << event.tick << ":" << std::hex << event.type << ":" << event.message << std::dec;
    }
};

/// A channel message of a stream, with its tick.
inline PlayedEvent channelMessage(int tick, std::uint32_t message)
{
    return {tick, static_cast<int>(message & 0xF0), message};
}

/// The events of a Standard MIDI File as FluidSynth's own player plays them, each with the player's
/// tick when it is played, on the synthesizer's sample clock. Fails the test when the player does not
/// take the file or does not play it to its end.
inline std::vector<PlayedEvent> playedByFluidSynth(std::span<const std::uint8_t> file)
{
    struct Listener {
        fluid_player_t* player = nullptr;
        std::vector<PlayedEvent> heard;
    } listener;
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       &delete_fluid_settings);
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              &delete_fluid_synth);
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                                 &delete_fluid_player);
    listener.player = player.get();
    fluid_player_set_playback_callback(
        player.get(),
        [](void* data, fluid_midi_event_t* event) {
            auto* state = static_cast<Listener*>(data);
            const int tick = fluid_player_get_current_tick(state->player);
            const int type = fluid_midi_event_get_type(event);
            if (type < 0x80 || type >= 0xF0) { // the tempo, and any other meta or system event
                state->heard.push_back({tick, type, static_cast<std::uint32_t>(fluid_midi_event_get_key(event))});
                return FLUID_OK;
            }
            const int status = type | fluid_midi_event_get_channel(event);
            int data1 = fluid_midi_event_get_key(event);
            int data2 = fluid_midi_event_get_velocity(event);
            if (type == 0xC0 || type == 0xD0) {
                data1 = fluid_midi_event_get_program(event);
                data2 = 0;
            } else if (type == 0xE0) {
                const int pitch = fluid_midi_event_get_pitch(event);
                data1 = pitch & 0x7F;
                data2 = pitch >> 7;
            } else if (type == 0xB0) {
                data1 = fluid_midi_event_get_control(event);
                data2 = fluid_midi_event_get_value(event);
            }
            state->heard.push_back({tick, type, shortMessage(status, data1, data2)});
            return FLUID_OK;
        },
        &listener);
    EXPECT_EQ(fluid_player_add_mem(player.get(), file.data(), file.size()), FLUID_OK);
    EXPECT_EQ(fluid_player_play(player.get()), FLUID_OK);
    constexpr int kBlock = 64;
    std::vector<float> block(2 * kBlock);
    for (int guard = 0; fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && guard < 1'000'000; ++guard)
        fluid_synth_write_float(synth.get(), kBlock, block.data(), 0, 2, block.data(), 1, 2);
    EXPECT_EQ(fluid_player_get_status(player.get()), FLUID_PLAYER_DONE);
    return listener.heard;
}

} // namespace tonvista::midigen::testing
