// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/installedsoundfont.h"

#include "midigen/stream/synth/synthconfig.h"

namespace tonvista::midigen::testing {

QString installedSoundFont() { return locateSoundFont(systemSoundFontSearch()).valueOr({}); }

bool soundFontInstalled() { return !installedSoundFont().isEmpty(); }

} // namespace tonvista::midigen::testing
