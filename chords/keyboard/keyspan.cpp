// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboard/keyspan.h"

#include "chords/keyboard/keyboardpicture.h"
#include "chords/theory/notetables.h"

#include <algorithm>

namespace tonvista::chords {

namespace {

// Lays out and paints a run of piano keys from note numbers alone. Positions come from counting
// white keys: whitesBelow feeds keyLeft, which in turn gives spanWidth and each rectangle in
// drawKeySpan. drawHands reuses that painter with its own colour rule and then adds the middle C
// mark. The count relies on the first twelve blackkeys entries describing an octave that starts at
// C.
inline constexpr int kWhiteKeyStep = 30;
inline constexpr int kBlackKeyOffset = 20;
inline constexpr int kMarkSize = 10;
inline constexpr int kMarkFromFoot = 16;

// The second modulo keeps negative notes in 0 to 11: -1 gives 11, where a plain % would give -1.
int pitchOf(int note) { return ((note % 12) + 12) % 12; }

// White keys from the C of octave 0 up to the note's key, the note's own excluded.
int whitesBelow(int note)
{
    const int octave = (note - pitchOf(note)) / 12;
    int whites = octave * 7;
    for (int pitch = 0; pitch < pitchOf(note); ++pitch)
        whites += blackkeys[static_cast<std::size_t>(pitch)] == 0 ? 1 : 0;
    return whites;
}

} // namespace

bool isBlackNote(int note) { return blackkeys[static_cast<std::size_t>(pitchOf(note))] == 1; }

int keyLeft(const KeySpan& span, int note)
{
    const int x = (whitesBelow(note) - whitesBelow(span.lowest)) * kWhiteKeyStep;
    // A black key counts the white key below it, so one step is taken back before the offset. From
    // 48, note 61 has 8 whites before it: 240 - 30 + 20 = 230, which is 20 right of note 60 at
    // 210.
    return isBlackNote(note) ? x - kWhiteKeyStep + kBlackKeyOffset : x;
}

int spanWidth(const KeySpan& span) { return keyLeft(span, span.highest) + kWhiteKeyWidth; }

KeySpan spanOf(const std::vector<int>& notes)
{
    if (notes.empty())
        return {};
    const auto [low, high] = std::minmax_element(notes.begin(), notes.end());
    const int lowest = *low - pitchOf(*low);
    // The outer modulo leaves a C where it is: 67 rises to 72, but 72 stays 72. A lone 60 would
    // give an empty octave, so the return below widens it to 60..72.
    const int highest = *high + (12 - pitchOf(*high)) % 12;
    return {lowest, std::max(highest, lowest + 12)};
}

void drawKeySpan(Canvas& canvas, const KeySpan& span, const std::function<Color(int note)>& color)
{
    canvas.setBrushSolid();
    for (bool black : {false, true}) {
        for (int note = span.lowest; note <= span.highest; ++note) {
            if (isBlackNote(note) != black)
                continue;
            const int x = keyLeft(span, note);
            canvas.setPenColor(kBlack);
            canvas.setBrushColor(color(note));
            canvas.rectangle(x, 0, x + (black ? kBlackKeyWidth : kWhiteKeyWidth), black ? kBlackKeyHeight : canvas.height());
        }
    }
}

void drawHands(Canvas& canvas, const KeySpan& span, const std::vector<int>& left, const std::vector<int>& right)
{
    const auto has = [](const std::vector<int>& notes, int note) {
        return std::find(notes.begin(), notes.end(), note) != notes.end();
    };
    drawKeySpan(canvas, span, [&](int note) {
        // The left hand is asked first, so a note in both hands takes its colour.
        if (has(left, note))
            return kLeftHandColor;
        if (has(right, note))
            return kRightHandColor;
        return isBlackNote(note) ? kBlack : kWhite;
    });
    if (kMiddleCNote < span.lowest || kMiddleCNote > span.highest)
        return;
    // Centres the mark: with the span starting at 48, x is 210 + 10 = 220. It must follow
    // drawKeySpan, which would paint over it.
    const int x = keyLeft(span, kMiddleCNote) + (kWhiteKeyWidth - kMarkSize) / 2;
    const int y = canvas.height() - kMarkFromFoot - kMarkSize;
    canvas.setPenColor(kMiddleCMarkColor);
    canvas.setBrushColor(kMiddleCMarkColor);
    canvas.rectangle(x, y, x + kMarkSize, y + kMarkSize);
}

} // namespace tonvista::chords
