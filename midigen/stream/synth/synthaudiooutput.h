// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"
#include "midigen/stream/synth/fluidtypes.h"
#include "midigen/stream/synth/synthconfig.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tonvista::midigen {

/// The embedded synthesizer's sound: a FluidSynth audio driver that renders the synthesizer through a
/// function of ours, and a watch on that function from our side. A sound server that dies or freezes
/// stops the driver's thread without a word to us (it ends on a write error, or blocks in a write that
/// never returns), so the watch counts the periods rendered: none for kSilenceBound means the output
/// is lost. Opening and closing a driver can block in the same way; both are bounded.
class SynthAudioOutput {
public:
    /// How long opening the output may take before the sound server counts as not answering.
    static constexpr std::chrono::milliseconds kAnswerBound{5000};
    /// How long the driver may render nothing before the output counts as lost. A period is a few
    /// milliseconds and the largest one (8192 frames) under 0.2 s, so this is far beyond a busy
    /// machine's hiccup.
    static constexpr std::chrono::milliseconds kSilenceBound{2000};
    /// How long closing the driver may take; a driver stuck in a frozen server is left to end by itself.
    static constexpr std::chrono::milliseconds kCloseBound{1000};

    /// Told once, on the watch's thread, when the output has been lost, and why.
    using LostHandler = std::function<void(const utils::Reason& why)>;

    /// Starts the first driver of `config` that starts, playing `synth`, waiting at most kAnswerBound;
    /// when none starts, or none answers in time, why.
    [[nodiscard]] static utils::Result<std::unique_ptr<SynthAudioOutput>> open(fluid_synth_t* synth,
                                                                       const AudioOutputConfig& config,
                                                                       LostHandler lost);

    /// The synthesizer is no longer rendered once this returns; the driver is closed within
    /// kCloseBound, or left to close by itself on a thread of its own.
    ~SynthAudioOutput();
    SynthAudioOutput(const SynthAudioOutput&) = delete;
    SynthAudioOutput& operator=(const SynthAudioOutput&) = delete;

    struct Attempt;

private:
    SynthAudioOutput(std::shared_ptr<Attempt> attempt, LostHandler lost);
    void watch();

    std::shared_ptr<Attempt> m_attempt;
    LostHandler m_lost;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closing = false;
    std::thread m_watch;
};

} // namespace tonvista::midigen
