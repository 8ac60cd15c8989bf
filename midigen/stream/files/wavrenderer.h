// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/fileoutput.h"

#include <QString>

#include <cstdint>
#include <span>

namespace tonvista::midigen {

/// The format of rendered files.
inline constexpr int kWavSampleRate = 44100;
inline constexpr int kWavChannels = 2;
/// Frames of one tick (10 ms) and of the ring-out after the last pass.
inline constexpr int kFramesPerTick = kWavSampleRate / 100;
inline constexpr int kRingOutFrames = kWavSampleRate;

/// Frames of a rendering: the passes back to back, then one second of ring-out. A pass of zero
/// ticks is rendered once, whatever passes says. A count beyond 64 bits gives the largest value.
[[nodiscard]] std::uint64_t wavFrameCount(std::span<const std::uint8_t> streamBytes, std::uint32_t passes);

/// Renders passes of the stream bytes offline on a synthesizer of its own (no audio driver, faster
/// than real time) through FluidSynth's file renderer into a 16-bit PCM stereo 44.1 kHz WAV at path:
/// the passes back to back (each event at the start of the first 64-frame block at or after its tick,
/// through the same scheduler as live playback), then exactly one second of ring-out. soundFont empty
/// means the system's General MIDI SoundFont. The file appears only when complete. Fails for 0
/// passes (a piece without end), for a file beyond the 4 GiB of WAV, and when no SoundFont loads
/// or the file cannot be written.
[[nodiscard]] utils::Status renderWavFile(const QString& path, std::span<const std::uint8_t> streamBytes,
                                   std::uint32_t passes, const QString& soundFont = {});

/// renderWavFile() into the output's staging file, for the caller to put in place (commitAll()).
[[nodiscard]] utils::Status renderWav(utils::FileOutput& output, std::span<const std::uint8_t> streamBytes,
                               std::uint32_t passes, const QString& soundFont = {});

} // namespace tonvista::midigen
