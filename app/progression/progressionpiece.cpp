// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/progressionpiece.h"

#include "midigen/core/renderer/streamevent.h"

#include <cstdint>

namespace tonvista::app {

namespace {

inline constexpr std::uint8_t kNoteOn = 0x90;

} // namespace

midigen::RenderedPiece progressionPiece(const chords::Progression& progression,
                                        const std::vector<chords::Voicing>& voicings, chords::PlayPattern pattern,
                                        const midigen::MidiGenProperties& properties)
{
    // Whole: a long progression is written whole and played buffer after buffer.
    midigen::RenderedPiece piece = midigen::renderPlayString(chords::progressionPlayString(progression, voicings, pattern),
                                                             properties, midigen::StreamLimit::WholePiece);
    std::vector<midigen::StreamEvent> events = piece.stream.events();
    std::uint64_t time = 0;
    std::size_t next = 0; // the chord whose first note is still to flag
    for (midigen::StreamEvent& event : events) {
        time += event.delta;
        const bool noteOn = event.command() == kNoteOn && event.data2() > 0;
        if (noteOn && next < progression.chords.size()
            && time >= static_cast<std::uint64_t>(progression.chords[next].startTick)) {
            event.word |= midigen::kCallbackFlag;
            ++next;
        }
    }
    piece.stream.clear();
    for (const midigen::StreamEvent& event : events)
        (void)piece.stream.append(event);
    return piece;
}

} // namespace tonvista::app
