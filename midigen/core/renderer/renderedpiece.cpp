// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/renderedpiece.h"

#include "midigen/core/properties/limitvalue.h"
#include "midigen/core/parser/playnoterecords.h"
#include "midigen/core/parser/playstringparser.h"
#include "midigen/core/renderer/streamrenderer.h"

#include <utility>

namespace tonvista::midigen {

namespace {

// Turns a play string or a single note number into a piece with its events and stream bytes. Both
// public functions first obtain the events and then hand them, with the chord flag and the limit,
// to this shared step, which takes the vector over and renders from its own copy of the flag.
RenderedPiece rendered(std::vector<NoteEvent> events, bool chord, const MidiGenProperties& properties,
                       StreamLimit limit)
{
    RenderedPiece piece{std::move(events), chord, StreamBuffer(limit)};
    // Reads piece.events because the parameter has been moved from.
    if (!piece.events.empty())
        RenderEvents(piece.stream, properties, piece.chord, piece.events);
    return piece;
}

} // namespace

RenderedPiece renderPlayString(std::string_view text, const MidiGenProperties& properties, StreamLimit limit)
{
    ParseResult parsed = ParsePlayString(text, properties, properties.channel);
    // Only the events member is moved, so parsed.chord stays readable in the same call.
    return rendered(std::move(parsed.events), parsed.chord, properties, limit);
}

RenderedPiece renderPlayNote(std::int32_t noteNumber, const MidiGenProperties& properties, StreamLimit limit)
{
    const std::int32_t number = limitValue(kNoteNumberRange.lowest, kNoteNumberRange.highest, noteNumber);
    return rendered(playNoteRecords(number, properties, properties.channel), true, properties, limit);
}

} // namespace tonvista::midigen
