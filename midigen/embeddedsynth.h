// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/fluidhandles.h"

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tonvista::midigen {

class SynthScheduler;

/// The process's one embedded synthesizer: FluidSynth with the General MIDI SoundFont, playing through
/// FluidSynth's own audio drivers. It is created and loaded on a worker thread that startLoading()
/// starts, so a program that starts it early never waits for it.
class EmbeddedSynth {
public:
    [[nodiscard]] static EmbeddedSynth& instance();

    /// Starts the worker thread, once; returns at once.
    void startLoading();
    /// Whether the worker thread has been started and has not finished.
    [[nodiscard]] bool isLoading();
    /// Starts loading if needed, waits for it and returns whether the synthesizer plays.
    [[nodiscard]] bool waitUntilLoaded();
    /// After a failed load: why, naming the package or variable that helps. Empty while it plays.
    [[nodiscard]] QString failureReason();
    /// The file name of the SoundFont that is (or would be) loaded, without loading it.
    [[nodiscard]] QString soundFontName();

    /// The voices sounding now (notes, and released notes still dying away); 0 unless loaded. Never
    /// waits for the loading.
    [[nodiscard]] int activeVoiceCount();

    /// Takes the synthesizer for one stream; false when it is not loaded or a stream has it already.
    [[nodiscard]] bool claim();
    void release();
    /// The scheduler of the loaded synthesizer; only between claim() and release().
    [[nodiscard]] SynthScheduler& scheduler();

    EmbeddedSynth(const EmbeddedSynth&) = delete;
    EmbeddedSynth& operator=(const EmbeddedSynth&) = delete;

private:
    enum class State { NotStarted, Loading, Ready, Failed };

    EmbeddedSynth();
    ~EmbeddedSynth();
    void load();

    std::mutex m_mutex;
    std::condition_variable m_loaded;
    State m_state = State::NotStarted;
    bool m_claimed = false;
    QString m_failureReason;
    std::thread m_worker;

    FluidSettings m_settings;
    FluidSynth m_synth;
    std::unique_ptr<SynthScheduler> m_scheduler;
    FluidAudioDriver m_driver;
};

} // namespace tonvista::midigen
