// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonvista::process {

/// Asks the OpenMP runtime that FluidSynth brings to let its idle threads sleep rather than spin:
/// FluidSynth loads a SoundFont's samples on a team of them, which by default keep every core busy
/// for a while after each load, taking time from the synthesizer and from everything else running.
/// A wait policy the user set stays. Call it first in main, before any thread: it sets the
/// environment, which the runtime reads when the sound module loads it.
void letIdleThreadsSleep();

} // namespace tonvista::process
