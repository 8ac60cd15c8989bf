// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"
#include "midigen/stream/synth/fluidtypes.h"

#include <QString>

#include <memory>

namespace tonvista::midigen {

struct FluidSettingsDeleter {
    void operator()(fluid_settings_t* settings) const;
};
struct FluidSynthDeleter {
    void operator()(fluid_synth_t* synth) const;
};
struct FluidAudioDriverDeleter {
    void operator()(fluid_audio_driver_t* driver) const;
};
struct FluidFileRendererDeleter {
    void operator()(fluid_file_renderer_t* renderer) const;
};

using FluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using FluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using FluidAudioDriver = std::unique_ptr<fluid_audio_driver_t, FluidAudioDriverDeleter>;
using FluidFileRenderer = std::unique_ptr<fluid_file_renderer_t, FluidFileRendererDeleter>;

/// Keeps the log messages of FluidSynth and of its SoundFont reader off stderr: our callers report
/// failures themselves, in one line.
void silenceFluidSynthLog();

/// A synthesizer on the settings with the SoundFont loaded, or why there is none.
[[nodiscard]] utils::Result<FluidSynth> createLoadedSynth(fluid_settings_t* settings, const QString& soundFont);

} // namespace tonvista::midigen
