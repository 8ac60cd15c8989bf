// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

namespace tonvista::app {

/// The key of the keyboard picture (0..24) that a letter of the computer keyboard stands for, as
/// on-screen pianos do: the row A S D F G H J K holds the white keys from C, the row above
/// (W E, T Y U) the black keys between them; with Shift an octave higher. -1 for any other key,
/// and for a key with Ctrl, Alt or Meta.
[[nodiscard]] int pianoKeyFor(const QKeyEvent& event);

} // namespace tonvista::app
