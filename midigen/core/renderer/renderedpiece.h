// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/noteevent.h"
#include "midigen/core/renderer/streambuffer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tonvista::midigen {

/// Everything a play request makes of its piece, from the text to the bytes
/// the stream plays.
struct RenderedPiece {
    /// The piece's events in play order.
    std::vector<NoteEvent> events;
    /// The chord flag, which allows the bend: the parser's for a play
    /// string, true for a single note.
    bool chord = false;
    /// The set-up block and the events as stream events; empty when the
    /// piece has no events, as nothing is played then.
    StreamBuffer stream;
};

/// Parses a play string and renders it as PlayString plays it: the request's
/// channel is the Channel property, and the chord flag allows the bend. With
/// StreamLimit::OneBuffer the stream holds what one live request plays (its
/// first kMaxStreamEvents events); with WholePiece all of it.
[[nodiscard]] RenderedPiece renderPlayString(std::string_view text, const MidiGenProperties& properties,
                                             StreamLimit limit = StreamLimit::OneBuffer);

/// Renders note number `noteNumber`, limited to 0..127, as PlayNote plays it
/// on the Channel property, with the bend allowed.
[[nodiscard]] RenderedPiece renderPlayNote(std::int32_t noteNumber, const MidiGenProperties& properties,
                                           StreamLimit limit = StreamLimit::OneBuffer);

} // namespace tonvista::midigen
