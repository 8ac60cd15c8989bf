// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/midigenproperties.h"

#include <cstdint>

namespace tonvista::midigen {

/// The properties whose writers limit a value to the property's range.
enum class LimitedProperty : std::uint8_t {
    Volume, Pan, Reverb, Chorus, Modulation, PitchBend, PBDelay, PBDuration, Note, Octave,
    Instrument, Channel,
};

/// The range of a limited property.
[[nodiscard]] ValueRange valueRange(LimitedProperty property);

/// Stores `value` in `property`, limited to its range: the component's
/// writers and the command-line tool's options store values this way. An
/// enumeration property takes the member's ordinal.
void writeLimited(MidiGenProperties& properties, LimitedProperty property, std::int32_t value);

} // namespace tonvista::midigen
