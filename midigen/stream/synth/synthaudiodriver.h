// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/synth/fluidhandles.h"
#include "midigen/stream/synth/synthconfig.h"

#include <QString>
#include <QStringList>

namespace tonvista::midigen {

/// The audio drivers this FluidSynth has, in name order.
[[nodiscard]] QStringList fluidAudioDriverNames(fluid_settings_t* settings);

/// Sets the audio buffer of `config` on the settings and starts the first of its drivers that starts,
/// playing `synth`; when none starts, what failed and what helps.
[[nodiscard]] Result<FluidAudioDriver> openAudioDriver(fluid_settings_t* settings, fluid_synth_t* synth,
                                                       const AudioOutputConfig& config);

} // namespace tonvista::midigen
