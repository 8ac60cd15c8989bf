// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/default/sounddevices.h"

namespace tonvista::midigen {

/// The sound devices on the libraries linked into this binary: what the sound module hands out, and
/// what tests that sound install.
[[nodiscard]] SoundDevices& linkedSoundDevices();

} // namespace tonvista::midigen
