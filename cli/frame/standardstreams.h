// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonvista::cli {

/// Gives each closed standard stream (0, 1, 2) a stand-in that cannot be used
/// its way: /dev/null opened for writing on standard input, for reading on
/// the outputs. Reading or writing it then fails as on a closed stream, while
/// no file the program opens later (Qt's event descriptor, a SoundFont) can
/// take its number and receive the output. Call it first in main.
void reserveClosedStandardStreams();

} // namespace tonvista::cli
