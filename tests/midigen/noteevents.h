// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/parser/noteevent.h"

#include <cstdint>
#include <ostream>

namespace tonvista::midigen {

// Readable failure messages: "on 48 @0 ch0".
inline std::ostream& operator<<(std::ostream& out, const NoteEvent& event)
{
    // An unknown kind still prints, as "kind?", so a broken event can be read in a failure
    // message.
    const char* kind = event.kind == kNoteOnKind    ? "on"
                       : event.kind == kNoteOffKind ? "off"
                       : event.kind == kProgramChangeKind ? "program"
                                                          : "kind?";
    // The channel is widened to int because a std::uint8_t would be streamed as a character.
    return out << kind << ' ' << event.value << " @" << event.time << " ch" << int{event.channel};
}

namespace testing {

inline NoteEvent on(std::int64_t time, std::int32_t key, std::uint8_t channel = 0)
{
    // Brace initialisation refuses an implicit narrowing, hence the cast; a key must fit 16 bits
    // to keep its value.
    return {time, kNoteOnKind, static_cast<std::int16_t>(key), channel};
}

inline NoteEvent off(std::int64_t time, std::int32_t key, std::uint8_t channel = 0)
{
    return {time, kNoteOffKind, static_cast<std::int16_t>(key), channel};
}

inline NoteEvent program(std::int64_t time, std::int32_t instrument, std::uint8_t channel = 0)
{
    // The value field carries the instrument here, where the note events carry the key.
    return {time, kProgramChangeKind, static_cast<std::int16_t>(instrument), channel};
}

} // namespace testing
} // namespace tonvista::midigen
