// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/noteevent.h"
#include "midigen/core/renderer/streambuffer.h"

#include <cstdint>
#include <span>

namespace tonvista::midigen {

/// The pitch-bend range that the set-up block sets, in semitones.
inline constexpr std::uint8_t kPitchBendRangeSemitones = 12;
/// The most pitch-bend events of one bend.
inline constexpr std::int64_t kMaxBendSteps = 8191;

/// The status byte of an event kind, without the channel.
[[nodiscard]] constexpr std::uint8_t kindStatus(std::uint8_t kind)
{
    switch (kind) {
    case kProgramChangeKind:
        return kProgramChangeStatus;
    case kNoteOnKind:
    case kNoteOffKind:
        return kNoteOnStatus;
    case kPitchBendKind:
        return kPitchBendStatus;
    default:
        return kControlChangeStatus;
    }
}

/// Appends one short event: the kind's status with the low four bits of
/// `channel`, the low byte of `value` as the first data byte and its high
/// byte as the second. Dropped silently when the buffer is full.
void AddShortEvent(StreamBuffer& buffer, std::uint32_t delta, std::uint8_t channel,
                   std::uint8_t kind, std::uint16_t value, bool callback);

/// Appends the pitch-bend ramp that leads up to the first note off, `delta`
/// ticks after the event before it, as PitchBend, PBDelay and PBDuration ask.
void AddPitchBend(StreamBuffer& buffer, const MidiGenProperties& properties, std::uint32_t delta,
                  std::uint8_t channel);

/// Appends the set-up block built from the sound properties on the request
/// channel (the Channel property), then the events, sorted by time. The bend
/// is applied only when `allowBend` is true and PitchBend is not 0. A gap
/// between two events beyond the 32 bits of a delta is cut to 4294967295.
void RenderEvents(StreamBuffer& buffer, const MidiGenProperties& properties, bool allowBend,
                  std::span<const NoteEvent> events);

} // namespace tonvista::midigen
