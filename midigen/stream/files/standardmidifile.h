// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/fileoutput.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace tonvista::midigen {

/// A Standard MIDI File of format 0 with one track at 50 ticks per quarter note: the tempo meta event
/// (500,000 us per quarter note) at delta 0, then one pass of the stream's short messages with their
/// delta times (a note off stays a note on with velocity 0, as in the buffer), then End of Track at
/// delta 0. Events that are not short messages are left out, their delta added to the next event's
/// (so a buffer that ends in one gives End of Track that delta); deltas beyond the 28 bits of the
/// file format are carried by empty text events.
[[nodiscard]] std::vector<std::uint8_t> standardMidiFile(std::span<const std::uint8_t> streamBytes);

/// standardMidiFile() written to path (through a temporary file).
[[nodiscard]] utils::Status writeStandardMidiFile(const QString& path, std::span<const std::uint8_t> streamBytes);

} // namespace tonvista::midigen
