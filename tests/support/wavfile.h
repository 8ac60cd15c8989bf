// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tonvista::midigen::testing {

/// What libsndfile reports of a sound file, under its names: the format is libsndfile's, its major
/// format and its sample encoding (SF_FORMAT_WAV | SF_FORMAT_PCM_16, say).
struct SoundFileInfo {
    std::int64_t frames = 0;
    int samplerate = 0;
    int channels = 0;
    int format = 0;
};

/// A sound file read whole with libsndfile: its format and its interleaved 16-bit samples.
struct WavFile {
    bool opened = false;
    SoundFileInfo info;
    std::vector<std::int16_t> samples;

    [[nodiscard]] static WavFile read(const QString& path);

    /// The first frame from which this and another recording differ; SIZE_MAX when they do not.
    [[nodiscard]] std::size_t firstDifference(const WavFile& other) const;

    /// The loudest sample of the frames [first, last), over all channels.
    [[nodiscard]] int peak(std::size_t first = 0, std::size_t last = SIZE_MAX) const;
};

} // namespace tonvista::midigen::testing
