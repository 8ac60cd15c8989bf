// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tonvista::midigen {

/// The twelve pitch classes from C; the ordinal is the semitone above C.
enum TMGNote : std::uint8_t {
    mgC, mgCsharp, mgD, mgDsharp, mgE, mgF, mgFsharp, mgG, mgGsharp, mgA, mgAsharp, mgB,
};

static_assert(mgB == 11);

} // namespace tonvista::midigen
