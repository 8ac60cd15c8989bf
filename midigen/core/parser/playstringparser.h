// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/parser/eventorder.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/noteevent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista::midigen {

/// What a play string gives: its events in play order and the chord flag.
struct ParseResult {
    std::vector<NoteEvent> events;
    /// True for a block chord: every note starts at 0 and all last equally.
    /// It lets the renderer apply the pitch bend. False for an empty text.
    bool chord = false;

    friend bool operator==(const ParseResult&, const ParseResult&) = default;
};

/// Parses a play string: comma-separated items of up to three fields
/// "delay;note;duration" (C#4, B-3, N60, I24, ...). Reads the properties
/// Octave, Duration and Instrument and the request's channel; items that
/// cannot make events are skipped, nothing is reported. The events come out
/// sorted with CompareEvents, keeping the order of equal ones.
[[nodiscard]] ParseResult ParsePlayString(std::string_view text,
                                          const MidiGenProperties& properties,
                                          std::uint8_t currentChannel);

/// ParsePlayString() of a text it takes over and lets go of once its items
/// are read, before their events are ordered: a long piece's text is not
/// held beside all of its events.
[[nodiscard]] ParseResult parsePlayStringReleasingText(std::string&& text,
                                                       const MidiGenProperties& properties,
                                                       std::uint8_t currentChannel);

} // namespace tonvista::midigen
