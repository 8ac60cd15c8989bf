// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// FluidSynth's handles, declared as FluidSynth declares them, so that the synthesizer's headers do
// not bring in its functions; the .cpp files that use them include <fluidsynth.h>.
using fluid_settings_t = struct _fluid_hashtable_t;
using fluid_synth_t = struct _fluid_synth_t;
using fluid_audio_driver_t = struct _fluid_audio_driver_t;
using fluid_file_renderer_t = struct _fluid_file_renderer_t;
using fluid_sequencer_t = struct _fluid_sequencer_t;
using fluid_event_t = struct _fluid_event_t;
