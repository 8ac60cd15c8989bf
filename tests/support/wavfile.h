// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen::testing {

/// A sound file read whole with libsndfile: its format and its interleaved 16-bit samples.
struct WavFile {
    bool opened = false;
    SF_INFO info{};
    std::vector<std::int16_t> samples;

    [[nodiscard]] static WavFile read(const QString& path)
    {
        WavFile wav;
        SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &wav.info);
        if (file == nullptr)
            return wav;
        wav.opened = true;
        wav.samples.resize(static_cast<std::size_t>(wav.info.frames * wav.info.channels));
        sf_readf_short(file, wav.samples.data(), wav.info.frames);
        sf_close(file);
        return wav;
    }

    /// The first frame from which this and another recording differ; SIZE_MAX when they do not.
    [[nodiscard]] std::size_t firstDifference(const WavFile& other) const
    {
        const std::size_t length = std::min(samples.size(), other.samples.size());
        for (std::size_t index = 0; index < length; ++index)
            if (samples[index] != other.samples[index])
                return index / static_cast<std::size_t>(info.channels);
        return SIZE_MAX;
    }

    /// The loudest sample of the frames [first, last), over all channels.
    [[nodiscard]] int peak(std::size_t first = 0, std::size_t last = SIZE_MAX) const
    {
        const auto channels = static_cast<std::size_t>(info.channels);
        int loudest = 0;
        for (std::size_t index = first * channels; index < std::min(last * channels, samples.size()); ++index)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[index])));
        return loudest;
    }
};

} // namespace tonvista::midigen::testing
