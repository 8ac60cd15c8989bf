// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keyboard/canvas.h"

#include <functional>
#include <vector>

namespace tonvista::chords {

/// Keys from MIDI note `lowest` to `highest`, both white keys, drawn as the keyboard picture
/// draws its keys: white keys 30 pixels apart (31 wide, neighbours sharing a border column),
/// black keys 20 wide and 100 high, 20 pixels right of the white key below them.
struct KeySpan {
    int lowest = 48;
    int highest = 72;

    friend bool operator==(const KeySpan&, const KeySpan&) = default;
};

/// Sounding middle C, which a drawing of both hands marks.
inline constexpr int kMiddleCNote = 60;

/// Whether MIDI note `note` is a black key.
[[nodiscard]] bool isBlackNote(int note);
/// The picture's width in pixels for the span's keys.
[[nodiscard]] int spanWidth(const KeySpan& span);
/// The left edge of the note's key in the span's picture.
[[nodiscard]] int keyLeft(const KeySpan& span, int note);
/// The smallest span of whole octaves, C to C, that holds every note; C4 to C6 for none.
[[nodiscard]] KeySpan spanOf(const std::vector<int>& notes);

/// Draws every key of the span, white keys first, then the black keys on top of them; each
/// key in the colour `color` gives it (white or black for an unlit key).
void drawKeySpan(Canvas& canvas, const KeySpan& span, const std::function<Color(int note)>& color);

/// The two hands' colours, apart in brightness as well as in hue, so that a grey print keeps
/// them apart (and apart from white and black keys): a dark blue and a light orange.
inline constexpr Color kLeftHandColor = 0x00BF5F1F;
inline constexpr Color kRightHandColor = 0x0047B3FF;
/// The mark on middle C.
inline constexpr Color kMiddleCMarkColor = 0x00808080;

/// Both hands on the span: the left hand's keys in its colour, the right hand's in its own,
/// middle C marked by a small square near its foot.
void drawHands(Canvas& canvas, const KeySpan& span, const std::vector<int>& left, const std::vector<int>& right);

} // namespace tonvista::chords
