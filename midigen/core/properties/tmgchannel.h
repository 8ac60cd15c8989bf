// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tonvista::midigen {

/// The sixteen MIDI channels; the ordinal is the channel index of the status
/// byte, so mgCh10 (index 9) is the General MIDI percussion channel.
enum TMGChannel : std::uint8_t {
    mgCh01, mgCh02, mgCh03, mgCh04, mgCh05, mgCh06, mgCh07, mgCh08,
    mgCh09, mgCh10, mgCh11, mgCh12, mgCh13, mgCh14, mgCh15, mgCh16,
};

/// Channel index of the General MIDI percussion channel (MIDI channel 10).
inline constexpr std::uint8_t kPercussionChannel = mgCh10;

static_assert(mgCh10 == 9 && mgCh16 == 15);

} // namespace tonvista::midigen
