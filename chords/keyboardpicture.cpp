// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboardpicture.h"

namespace tonvista::chords {

KeyFlags lightKeys(std::string_view rootname, const ToneSlots& chordtones)
{
    KeyFlags flags{};
    const int first = noteindex(rootname);
    for (int k = first; k < first + 12; ++k) {
        const auto key = static_cast<std::size_t>(k);
        // Slots 0 to 9 only: slot 10 is never filled.
        for (std::size_t slot = 0; slot < 10; ++slot) {
            const std::string& tone = chordtones[slot];
            const bool flatName = tone.size() >= 2 && tone[1] == 'b';
            if (tone == (flatName ? flatnames[key] : sharpnames[key]))
                flags[key] = 1;
        }
    }
    return flags;
}

void drawKeyboard(Canvas& canvas, const KeyFlags& keyflags, Color whitekeycolor,
                  Color blackkeycolor)
{
    canvas.setBrushSolid();
    const int height = canvas.height();
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (blackkeys[i] != 0)
            continue;
        canvas.setPenColor(kBlack);
        canvas.setBrushColor(keyflags[i] == 1 ? whitekeycolor : kWhite);
        canvas.rectangle(keyx[i], 0, keyx[i] + kWhiteKeyWidth, height);
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (blackkeys[i] != 1)
            continue;
        canvas.setPenColor(kBlack);
        canvas.setBrushColor(keyflags[i] == 1 ? blackkeycolor : kBlack);
        canvas.rectangle(keyx[i], 0, keyx[i] + kBlackKeyWidth, kBlackKeyHeight);
    }
}

} // namespace tonvista::chords
