// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small Standard MIDI File reader that refuses everything the format does
// not allow, written apart from the writer so that it can judge it: the tests
// and the fuzz target read the writer's files back with it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tonvista::midigen::testing {

/// One event of a track: its absolute tick, its status byte (also where running status left it
/// out of the file; FF for a meta event, F0 or F7 for system exclusive), a meta event's type, and
/// its data bytes, which stay in the file's bytes.
struct MidiFileEvent {
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    std::uint8_t metaType = 0;
    std::span<const std::uint8_t> data;

    /// Whether this is a meta event of the type.
    [[nodiscard]] bool isMeta(std::uint8_t type) const { return status == 0xFF && metaType == type; }
    /// The event as one byte string: status, a meta event's type, the data.
    [[nodiscard]] std::vector<std::uint8_t> bytes() const;
};

struct MidiFile {
    std::uint16_t format = 0;
    std::uint16_t division = 0;
    std::vector<std::vector<MidiFileEvent>> tracks;
};

/// The file, or why it breaks the format.
struct MidiFileReading {
    std::optional<MidiFile> file;
    std::string error;
};

/// Reads a whole Standard MIDI File, whose bytes must outlive the result: the header chunk (format 0
/// with one track, 1 or 2), exactly its tracks (chunks of other types skipped), nothing after them. Each track is channel messages
/// with 7-bit data bytes (running status allowed), meta events (End of Track empty, Set Tempo of
/// three bytes) and system exclusive events, with deltas of at most four bytes, and ends with End
/// of Track at its chunk's last byte.
[[nodiscard]] MidiFileReading readStrictMidiFile(std::span<const std::uint8_t> bytes);

} // namespace tonvista::midigen::testing
