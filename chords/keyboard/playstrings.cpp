// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboard/playstrings.h"

#include <string_view>

namespace tonvista::chords {

namespace {

std::string joinLitKeys(const KeyFlags& keyflags, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (keyflags[i] != 1)
            continue;
        text += keynotes[i];
        if (i < kKeyCount - 1)
            text += separator;
    }
    return text;
}

} // namespace

std::string blockPlayString(const KeyFlags& keyflags) { return joinLitKeys(keyflags, ","); }

// Each later note waits 20 ticks; the delay after the last key makes no note.
std::string arpeggioPlayString(const KeyFlags& keyflags) { return joinLitKeys(keyflags, ",20;"); }

} // namespace tonvista::chords
