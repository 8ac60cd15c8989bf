// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboard/keyboardpicture.h"

namespace tonvista::chords {

LitKeys lightKeys(std::string_view rootName, const ToneSlots& tones)
{
    LitKeys flags{};
    const int first = noteindex(rootName);
    for (int k = first; k < first + 12; ++k) {
        const auto key = static_cast<std::size_t>(k);
        // Slots 0 to 9 only: slot 10 is never filled.
        for (std::size_t slot = 0; slot < 10; ++slot) {
            const std::string& tone = tones[slot];
            const bool flatName = tone.size() >= 2 && tone[1] == 'b';
            if (tone == (flatName ? flatnames[key] : sharpnames[key]))
                flags[key] = 1;
        }
    }
    return flags;
}

void drawKeyboard(Canvas& canvas, const LitKeys& litKeys, Color whiteKeyColor,
                  Color blackKeyColor)
{
    const auto drawKeys = [&](int black, Color lit, Color unlit, int width, int bottom) {
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            if (blackkeys[i] != black)
                continue;
            canvas.setPenColor(kBlack);
            canvas.setBrushColor(litKeys[i] == 1 ? lit : unlit);
            canvas.rectangle(keyx[i], 0, keyx[i] + width, bottom);
        }
    };
    canvas.setBrushSolid();
    // White keys first, so the black keys lie on top of them.
    drawKeys(0, whiteKeyColor, kWhite, kWhiteKeyWidth, canvas.height());
    drawKeys(1, blackKeyColor, kBlack, kBlackKeyWidth, kBlackKeyHeight);
}

int keyAt(int x, int y)
{
    if (x < 0 || x >= kPictureWidth || y < 0 || y >= kPictureHeight)
        return -1;
    const auto covers = [x](std::size_t key, int width) {
        return x >= keyx[key] && x < keyx[key] + width;
    };
    if (y < kBlackKeyHeight) {
        for (std::size_t key = 0; key < kKeyCount; ++key)
            if (blackkeys[key] == 1 && covers(key, kBlackKeyWidth))
                return static_cast<int>(key);
    }
    int found = -1;
    for (std::size_t key = 0; key < kKeyCount; ++key)
        if (blackkeys[key] == 0 && covers(key, kWhiteKeyWidth))
            found = static_cast<int>(key);
    return found;
}

} // namespace tonvista::chords
