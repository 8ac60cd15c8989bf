// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/wavfile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace tonvista::midigen::testing {

// Reads a sound file whole through libsndfile and compares or measures its samples. read() stores
// them interleaved, and the other methods convert between sample indexes and frames by the channel
// count.
static_assert(std::is_same_v<decltype(SF_INFO::frames), decltype(SoundFileInfo::frames)>,
              "a file's length in frames as libsndfile counts it");

WavFile WavFile::read(const QString& path)
{
    WavFile wav;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    // The result then keeps opened false and has no samples.
    if (file == nullptr)
        return wav;
    wav.opened = true;
    wav.info = {info.frames, info.samplerate, info.channels, info.format};
    // One element per channel and frame: 100 stereo frames need 200.
    wav.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_short(file, wav.samples.data(), info.frames);
    sf_close(file);
    return wav;
}

std::size_t WavFile::firstDifference(const WavFile& other) const
{
    const std::size_t length = std::min(samples.size(), other.samples.size());
    for (std::size_t index = 0; index < length; ++index)
        if (samples[index] != other.samples[index])
            return index / static_cast<std::size_t>(info.channels);
    return SIZE_MAX;
}

int WavFile::peak(std::size_t first, std::size_t last) const
{
    const auto channels = static_cast<std::size_t>(info.channels);
    int loudest = 0;
    // The default last of SIZE_MAX wraps to SIZE_MAX - 1 with two channels, and the minimum still
    // stops at the last sample.
    for (std::size_t index = first * channels; index < std::min(last * channels, samples.size()); ++index)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[index])));
    return loudest;
}

} // namespace tonvista::midigen::testing
