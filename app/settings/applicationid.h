// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonvista::app {

/// The reverse-DNS name of the desktop entry, the metadata and the icon.
inline constexpr char kApplicationId[] = "org.tonvista.Tonvista";

} // namespace tonvista::app
