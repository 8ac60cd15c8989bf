// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/synth/fluidhandles.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tonvista::midigen {

class SynthAudioOutput;
class SynthScheduler;

/// Hears that the synthesizer's audio output has been lost while it holds the synthesizer.
class AudioLossListener {
public:
    /// On the audio output's watch thread; the listener must not call back into the synthesizer.
    virtual void audioOutputLost() = 0;

protected:
    ~AudioLossListener() = default;
};

/// The process's one embedded synthesizer: FluidSynth with the General MIDI SoundFont, playing through
/// FluidSynth's own audio drivers. It is created and loaded on a worker thread that startLoading()
/// starts, so a program that starts it early never waits for it. A load that failed is tried again by
/// a later request, so mending the cause (starting a sound server, installing the SoundFont) needs no
/// restart of the program. An audio output that is lost while it plays (its sound server died or froze)
/// counts as a failed load: the stream that plays hears of it and ends, and the next request tries the
/// output again.
class EmbeddedSynth {
public:
    /// How long a failed load stands before a request tries it again, counted from the failure.
    static constexpr std::chrono::milliseconds kRetryInterval{1000};
    /// The clock on which the retry interval is measured.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    [[nodiscard]] static EmbeddedSynth& instance();

    /// Starts the first load on the worker thread, once; returns at once.
    void startLoading();
    /// Whether a load is running on the worker thread.
    [[nodiscard]] bool isLoading();
    /// Starts loading if needed, waits for it and returns whether the synthesizer plays. After a failed
    /// load it first tries again, once kRetryInterval has passed since the failure: only the audio
    /// driver when the synthesizer and its SoundFont had loaded, else the whole load, the SoundFont
    /// looked for anew.
    [[nodiscard]] bool waitUntilLoaded();
    /// Ok while it plays; after a failed load, why, naming the package or variable that helps.
    /// Waits for a load that is running; tries no failed load again.
    [[nodiscard]] utils::Status loadStatus();
    /// The file name of the SoundFont that is (or would be) loaded, without loading it.
    [[nodiscard]] QString soundFontName();
    /// How many loads have been started, the tries after a failure included.
    [[nodiscard]] int loadAttempts();
    /// Replaces the steady clock on which the retry interval is measured (tests move time on their own).
    void setClock(Clock clock);

    /// The voices sounding now (notes, and released notes still dying away); 0 unless loaded. Never
    /// waits for the loading.
    [[nodiscard]] int activeVoiceCount();

    /// Takes the synthesizer for one stream; false when it is not loaded or a stream has it already.
    [[nodiscard]] bool claim();
    void release();
    /// The listener told when the audio output is lost, or none; the holder of a claim sets it, and
    /// once this returns the one before is told nothing more.
    void setLossListener(AudioLossListener* listener);
    /// The scheduler of the loaded synthesizer; only between claim() and release().
    [[nodiscard]] SynthScheduler& scheduler();

    EmbeddedSynth(const EmbeddedSynth&) = delete;
    EmbeddedSynth& operator=(const EmbeddedSynth&) = delete;

private:
    enum class State { NotStarted, Loading, Ready, Failed };

    EmbeddedSynth();
    ~EmbeddedSynth();
    // With m_mutex held.
    void beginLoad();
    [[nodiscard]] bool retryDue() const;
    /// Waits for the load that runs (starting the first, or a due retry when asked); whether it plays.
    [[nodiscard]] bool awaitLoad(std::unique_lock<std::mutex>& lock, bool retryWhenDue);

    // On the worker thread, which alone touches the handles below while the state is Loading.
    void load();
    [[nodiscard]] utils::Status loadSoundFont();
    // On the audio output's watch thread.
    void audioOutputLost(const utils::Reason& why);

    std::mutex m_mutex;
    std::condition_variable m_loaded;
    State m_state = State::NotStarted;
    bool m_claimed = false;
    AudioLossListener* m_lossListener = nullptr;
    utils::Reason m_lostWhileLoading; // why the output that a running load opened was lost already
    utils::Status m_lastLoad; // how the last finished load went
    std::chrono::steady_clock::time_point m_failedAt;
    int m_attempts = 0;
    Clock m_clock = [] { return std::chrono::steady_clock::now(); };
    std::thread m_worker;

    FluidSettings m_settings;
    FluidSynth m_synth;
    std::unique_ptr<SynthScheduler> m_scheduler;
    std::unique_ptr<SynthAudioOutput> m_driver;
};

} // namespace tonvista::midigen
