// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/synth/fluidhandles.h"
#include "midigen/stream/synth/synthconfig.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tonvista::midigen {

/// The audio drivers this FluidSynth has, in name order.
[[nodiscard]] QStringList fluidAudioDriverNames(fluid_settings_t* settings);

/// FluidSynth's audio function: fills `out` (zeroed already) with `len` frames of sound.
using FluidAudioFunction = int (*)(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

/// How a driver gets its sound: from `render` with `data` where the driver takes a function (all
/// drivers of a sound server or card), else from FluidSynth rendering `synth` itself (the file driver).
struct AudioRendering {
    fluid_synth_t* synth = nullptr;
    FluidAudioFunction render = nullptr;
    void* data = nullptr;
};

/// A driver that started: its name, and whether it plays through the rendering's function.
struct OpenedAudioDriver {
    FluidAudioDriver driver;
    QString name;
    bool throughFunction = false;
};

/// Sets the audio buffer of `config` on the settings and starts the first of its drivers that starts;
/// `trying` hears each driver's name before it is tried. When none starts, what failed and what helps.
/// The file driver, which writes a file and sounds nowhere, starts only with a file named in the config.
[[nodiscard]] utils::Result<OpenedAudioDriver> openAudioDriver(fluid_settings_t* settings, const AudioRendering& rendering,
                                                        const AudioOutputConfig& config,
                                                        const std::function<void(const QString&)>& trying);

} // namespace tonvista::midigen
