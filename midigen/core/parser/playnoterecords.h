// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/noteevent.h"
#include "midigen/core/properties/tmgnote.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace tonvista::midigen {

/// The MIDI note number that Play sounds: Note + 12 x Octave, so C4 is 48.
/// It may lie above 127 (B10 is 131); PlayNote limits it.
[[nodiscard]] constexpr std::int32_t playNoteNumber(TMGNote note, std::int32_t octave)
{
    const std::int64_t number = std::int64_t{note} + 12 * std::int64_t{octave};
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// The records of one note as PlayNote plays it, for a note number already
/// limited to 0..127 and the request's channel: a program change to
/// Instrument (none on the percussion channel), a note on at 0 and a note off
/// after Duration ticks. A percussion instrument on a melodic channel plays
/// its sound on channel 9 whatever the note number.
[[nodiscard]] std::vector<NoteEvent> playNoteRecords(std::int32_t noteNumber,
                                                     const MidiGenProperties& properties,
                                                     std::uint8_t currentChannel);

} // namespace tonvista::midigen
