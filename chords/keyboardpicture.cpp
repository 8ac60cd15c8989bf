// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboardpicture.h"

namespace tonvista::chords {

// Matches chord tones to key names and paints the keyboard from the resulting flags. lightKeys
// writes 1 for a lit key and drawKeyboard compares with that same 1. Left edges come from the keyx
// table and the black or white choice from blackkeys, so both tables must be indexed like the
// flags.
KeyFlags lightKeys(std::string_view rootname, const ToneSlots& chordtones)
{
    KeyFlags flags{};
    const int first = noteindex(rootname);
    for (int k = first; k < first + 12; ++k) {
        const auto key = static_cast<std::size_t>(k);
        // Slots 0 to 9 only: slot 10 is never filled.
        for (std::size_t slot = 0; slot < 10; ++slot) {
            const std::string& tone = chordtones[slot];
            // Selects the table by spelling, since a tone matches only a name written the same
            // way; a one-letter name such as "B" goes to the sharp table.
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
    // One pass over the keys of one colour; the other colour is skipped, so two calls cover the
    // keyboard in layers.
    const auto drawKeys = [&](int black, Color lit, Color unlit, int width, int bottom) {
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            if (blackkeys[i] != black)
                continue;
            canvas.setPenColor(kBlack);
            canvas.setBrushColor(keyflags[i] == 1 ? lit : unlit);
            canvas.rectangle(keyx[i], 0, keyx[i] + width, bottom);
        }
    };
    canvas.setBrushSolid();
    // White keys first, so the black keys lie on top of them.
    drawKeys(0, whitekeycolor, kWhite, kWhiteKeyWidth, canvas.height());
    drawKeys(1, blackkeycolor, kBlack, kBlackKeyWidth, kBlackKeyHeight);
}

} // namespace tonvista::chords
