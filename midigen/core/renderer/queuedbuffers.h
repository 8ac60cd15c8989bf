// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tonvista::midigen {

/// A piece's stream bytes cut into the buffers that a stream plays one after another, each of at
/// most kMaxStreamBufferBytes: a piece that fits is one buffer. A cut falls before an event that
/// comes later than the one before it where there is one, so notes struck together are never
/// parted; each buffer's first delta stays what it is, counted from the last event of the buffer
/// before. A trailing partial event is left out; no bytes give no buffer.
[[nodiscard]] std::vector<std::span<const std::uint8_t>> queuedBuffers(std::span<const std::uint8_t> bytes);

} // namespace tonvista::midigen
