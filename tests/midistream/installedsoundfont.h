// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/synth/synthconfig.h"

#include <QString>

namespace tonvista::midigen::testing {

/// The General MIDI SoundFont the embedded synthesizer would load here; empty when none is installed.
inline QString installedSoundFont() { return locateSoundFont(systemSoundFontSearch()).valueOr({}); }

inline bool soundFontInstalled() { return !installedSoundFont().isEmpty(); }

/// Why a case that needs the embedded synthesizer skips where no SoundFont is installed.
inline constexpr char kNoSoundFont[] = "no General MIDI SoundFont installed (package fluid-soundfont-gm)";

} // namespace tonvista::midigen::testing
