// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/pianokeys.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace tonvista::app {

// Looks the key up in a table of semitones above C, once the modifiers have ruled it out or set
// its octave.
int pianoKeyFor(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    static constexpr std::array<std::pair<int, int>, 13> kRow{{
        {Qt::Key_A, 0}, {Qt::Key_W, 1}, {Qt::Key_S, 2}, {Qt::Key_E, 3}, {Qt::Key_D, 4}, {Qt::Key_F, 5},
        {Qt::Key_T, 6}, {Qt::Key_G, 7}, {Qt::Key_Y, 8}, {Qt::Key_H, 9}, {Qt::Key_U, 10}, {Qt::Key_J, 11},
        {Qt::Key_K, 12},
    }};
    // Qt gives a letter the same key code with Shift, so one table serves both octaves: K is 12,
    // Shift+K is 12 + 12 = 24.
    const int octave = event.modifiers().testFlag(Qt::ShiftModifier) ? 12 : 0;
    for (const auto& [key, piano] : kRow)
        if (event.key() == key)
            return piano + octave;
    return -1;
}

} // namespace tonvista::app
