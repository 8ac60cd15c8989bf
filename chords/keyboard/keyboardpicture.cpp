// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboard/keyboardpicture.h"

#include "chords/keyboard/keyspan.h"

namespace tonvista::chords {

// Turns a chord's tone names into lit keys, paints them and maps a pixel back to a key. All three
// functions share one index, in which key 0 is note 48. lightKeys sets the flags and drawKeyboard
// turns them into colours, leaving the geometry to drawKeySpan. keyAt takes its left edges from
// the keyx table instead, so that table and keyLeft must agree.
LitKeys lightKeys(std::string_view rootName, const ToneSlots& tones)
{
    LitKeys flags{};
    const int first = noteindex(rootName);
    for (int k = first; k < first + 12; ++k) {
        const auto key = static_cast<std::size_t>(k);
        // Slots 0 to 9 only: slot 10 is never filled.
        for (std::size_t slot = 0; slot < 10; ++slot) {
            const std::string& tone = tones[slot];
            // The second letter picks the spelling table: "Bb" is looked up among the flat names,
            // "B" and "F#" among the sharp ones.
            const bool flatName = tone.size() >= 2 && tone[1] == 'b';
            if (tone == (flatName ? flatnames[key] : sharpnames[key]))
                flags[key] = true;
        }
    }
    return flags;
}

// The picture's 25 keys are the span C4 to C6 of the play-string numbering.
void drawKeyboard(Canvas& canvas, const LitKeys& litKeys, Color whiteKeyColor,
                  Color blackKeyColor)
{
    constexpr KeySpan kPicture{48, 48 + kKeyCount - 1};
    drawKeySpan(canvas, kPicture, [&](int note) {
        const auto key = static_cast<std::size_t>(note - kPicture.lowest);
        const bool black = blackkeys[key] == 1;
        if (litKeys[key])
            return black ? blackKeyColor : whiteKeyColor;
        return black ? kBlack : kWhite;
    });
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
    // Runs on after a match, because stopping at the first one would return the left neighbour on
    // a shared border column.
    for (std::size_t key = 0; key < kKeyCount; ++key)
        if (blackkeys[key] == 0 && covers(key, kWhiteKeyWidth))
            found = static_cast<int>(key);
    return found;
}

} // namespace tonvista::chords
