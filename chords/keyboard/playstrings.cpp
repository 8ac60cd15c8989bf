// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboard/playstrings.h"

#include <string_view>

namespace tonvista::chords {

namespace {

std::string joinLitKeys(const LitKeys& litKeys, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (litKeys[i] != 1)
            continue;
        text += keynotes[i];
        if (i < kKeyCount - 1)
            text += separator;
    }
    return text;
}

} // namespace

std::string blockPlayString(const LitKeys& litKeys) { return joinLitKeys(litKeys, ","); }

// Each later note waits 20 ticks; the delay after the last key makes no note.
std::string arpeggioPlayString(const LitKeys& litKeys) { return joinLitKeys(litKeys, ",20;"); }

} // namespace tonvista::chords
