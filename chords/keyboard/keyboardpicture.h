// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keyboard/canvas.h"
#include "chords/theory/chordstate.h"

#include <string_view>

namespace tonvista::chords {

inline constexpr int kPictureWidth = 451;
inline constexpr int kPictureHeight = 201;
inline constexpr int kWhiteKeyWidth = 31; // neighbours share their border column
inline constexpr int kBlackKeyWidth = 20;
inline constexpr int kBlackKeyHeight = 100;

/// The keys lit for a chord: each of the first ten tones lights the first key
/// carrying its name within the twelve keys that start at the lowest tone's key.
[[nodiscard]] LitKeys lightKeys(std::string_view rootName, const ToneSlots& tones);

/// Draws all 25 keys: white keys first, then the black keys on top of them.
void drawKeyboard(Canvas& canvas, const LitKeys& litKeys, Color whiteKeyColor,
                  Color blackKeyColor);

/// The key shown at pixel (x, y) of the picture, as drawKeyboard draws it: a
/// black key above row 100 where one lies over the white keys, else the white
/// key (at a border column shared by two, the right one, which is drawn last);
/// -1 outside the picture.
[[nodiscard]] int keyAt(int x, int y);

} // namespace tonvista::chords
