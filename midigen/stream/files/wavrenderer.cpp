// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/files/wavrenderer.h"

#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/synth/fluidhandles.h"
#include "midigen/stream/synth/synthconfig.h"
#include "midigen/stream/synth/synthscheduler.h"

#include <QFile>

#include <fluidsynth.h>
#include <sndfile.h>

#include <limits>

namespace tonvista::midigen {

namespace {

// The RIFF sizes are 32-bit; keep clear of the limit by the header's few bytes.
constexpr std::uint64_t kLargestFrameCount = (0xFFFFFFFFULL - 1024) / (2 * kWavChannels);

std::uint32_t effectivePasses(std::uint64_t passTicks, std::uint32_t passes)
{
    return passTicks == 0 ? 1 : passes;
}

// Whether the finished file is the WAV it should be: a write that failed late (a full disk while the
// header is rewritten) shows here.
bool hasFrames(const QString& path, std::uint64_t frames)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr)
        return false;
    sf_close(file);
    return info.samplerate == kWavSampleRate && info.channels == kWavChannels
        && info.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16) && static_cast<std::uint64_t>(info.frames) == frames;
}

} // namespace

std::uint64_t wavFrameCount(std::span<const std::uint8_t> streamBytes, std::uint32_t passes)
{
    const std::uint64_t passTicks = passLength(decodeStreamEvents(streamBytes));
    // Loops and the deltas at their limits make far more than 64 bits of frames: the count stops at
    // the largest value rather than wrapping round to a short file.
    std::uint64_t frames = 0;
    if (__builtin_mul_overflow(passTicks, std::uint64_t{kFramesPerTick}, &frames)
        || __builtin_mul_overflow(frames, std::uint64_t{effectivePasses(passTicks, passes)}, &frames)
        || __builtin_add_overflow(frames, std::uint64_t{kRingOutFrames}, &frames))
        return std::numeric_limits<std::uint64_t>::max();
    return frames;
}

utils::Status renderWav(utils::FileOutput& output, std::span<const std::uint8_t> streamBytes, std::uint32_t passes,
                 const QString& soundFont)
{
    const QString& path = output.path();
    if (passes == 0)
        return utils::Failure{utils::ReasonCode::WavEndlessLoops};
    const std::vector<StreamEvent> events = decodeStreamEvents(streamBytes);
    if (events.empty())
        return utils::Failure{utils::ReasonCode::WavNoEvents};
    const std::uint64_t passTicks = passLength(events);
    passes = effectivePasses(passTicks, passes);
    const std::uint64_t frames = wavFrameCount(streamBytes, passes);
    if (frames > kLargestFrameCount)
        return utils::Failure{utils::ReasonCode::WavTooLong};

    silenceFluidSynthLog();
    const utils::Result<QString> soundFontPath = soundFont.isEmpty() ? locateSoundFont(systemSoundFontSearch()) : soundFont;
    if (!soundFontPath)
        return utils::Failure{soundFontPath.reason()};

    const QByteArray temporaryName = QFile::encodeName(output.stagingPath());

    const FluidSettings settings(new_fluid_settings());
    if (!settings)
        return utils::Failure{utils::ReasonCode::WavSettingsNotCreated};
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kWavSampleRate);
    fluid_settings_setstr(settings.get(), "audio.file.name", temporaryName.constData());
    fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
    fluid_settings_setstr(settings.get(), "audio.file.format", "s16");
    // One period is one tick, so the file ends exactly on the last tick of the ring-out.
    fluid_settings_setint(settings.get(), "audio.period-size", kFramesPerTick);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);

    const utils::Result<FluidSynth> loaded = createLoadedSynth(settings.get(), *soundFontPath);
    if (!loaded)
        return utils::Failure{loaded.reason()};
    const FluidSynth& synth = *loaded;
    bool written = true;
    {
        SynthScheduler scheduler(synth.get());
        if (!scheduler.isValid())
            return utils::Failure{utils::ReasonCode::WavSequencerNotCreated};
        const FluidFileRenderer renderer(new_fluid_file_renderer(synth.get()));
        if (!renderer)
            return utils::Failure{utils::writeError(path, utils::ReasonCode::WavRendererNotOpened)};

        // Each pass is scheduled a tick before it is due, so that its first events land in their own
        // block; the next pass starts on the tick of the previous one's last event.
        const std::uint64_t periods = frames / kFramesPerTick;
        std::uint32_t scheduled = 0;
        for (std::uint64_t period = 0; period < periods && written; ++period) {
            while (scheduled < passes && scheduled * passTicks <= period + 1) {
                const std::uint64_t start = sequencerTicks(scheduled * passTicks, kStreamTimeDivision);
                if (!scheduler.schedule(events, kStreamTimeDivision, start, nullptr, scheduled))
                    return utils::Failure{utils::ReasonCode::WavEventsRefused};
                ++scheduled;
            }
            written = fluid_file_renderer_process_block(renderer.get()) == FLUID_OK;
        }
        scheduler.cancel();
    }
    if (!written || !hasFrames(output.stagingPath(), frames))
        return utils::Failure{utils::writeError(path, utils::ReasonCode::WavIncomplete)};
    return {};
}

utils::Status renderWavFile(const QString& path, std::span<const std::uint8_t> streamBytes, std::uint32_t passes,
                     const QString& soundFont)
{
    utils::Result<utils::FileOutput> output = utils::FileOutput::begin(path);
    if (!output)
        return utils::Failure{utils::writeError(path, output.reason())};
    if (const utils::Status rendered = renderWav(*output, streamBytes, passes, soundFont); !rendered)
        return rendered;
    utils::FileOutput* const outputs[] = {&*output};
    return utils::commitAll(outputs);
}

} // namespace tonvista::midigen
