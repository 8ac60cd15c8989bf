// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/progressions/progression.h"

#include <QString>

namespace tonvista::app {

/// Why a progression cannot be played, in the interface's language: "Hx7: geen grondtoon A tot G
/// bij Hx7"; an unreadable symbol in the words of the symbol field.
[[nodiscard]] QString progressionErrorText(const chords::ProgressionError& error);

} // namespace tonvista::app
