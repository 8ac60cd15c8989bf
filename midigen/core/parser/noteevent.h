// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tonvista::midigen {

// Event kinds of the stream renderer's event builder. A NoteEvent uses the
// program change, note on and note off; the rest serve the set-up block and
// the pitch bend.
inline constexpr std::uint8_t kDataEntryKind = 0;
inline constexpr std::uint8_t kRpnLowKind = 1;
inline constexpr std::uint8_t kRpnHighKind = 2;
inline constexpr std::uint8_t kReverbKind = 3;
inline constexpr std::uint8_t kChorusKind = 4;
inline constexpr std::uint8_t kSustainKind = 5;
inline constexpr std::uint8_t kProgramChangeKind = 6;
inline constexpr std::uint8_t kResetControllersKind = 7;
inline constexpr std::uint8_t kNoteOnKind = 8;
inline constexpr std::uint8_t kNoteOffKind = 9;
inline constexpr std::uint8_t kPitchBendKind = 10;
inline constexpr std::uint8_t kVolumeKind = 11;
inline constexpr std::uint8_t kPanKind = 12;
inline constexpr std::uint8_t kModulationKind = 13;

/// One timed MIDI action of a piece, as the play-string parser and PlayNote
/// make it and the stream renderer consumes it.
struct NoteEvent {
    /// Absolute ticks of 10 ms from the start of the piece, never negative.
    /// Wider than the 32 bits a tick count needs, so that a long delay or a
    /// Duration above 2^31 - 1 can never wrap into a negative time.
    std::int64_t time = 0;
    std::uint8_t kind = 0;
    /// Program change: an instrument 0..174; note on and off: a key 0..127,
    /// or a percussion sound 128..174 in percussion mode. 16 bits, so that an
    /// event takes 16 bytes: a long piece's events are most of its memory.
    std::int16_t value = 0;
    /// Channel index 0..15; 9 is the General MIDI percussion channel.
    std::uint8_t channel = 0;

    friend bool operator==(const NoteEvent&, const NoteEvent&) = default;
};
static_assert(sizeof(NoteEvent) == 16);

} // namespace tonvista::midigen
