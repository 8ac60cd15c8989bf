// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/embeddedsynth.h"

#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/synth/synthaudiooutput.h"
#include "midigen/stream/synth/synthconfig.h"
#include "midigen/stream/synth/synthscheduler.h"

#include <QFileInfo>

#include <utility>

#include <fluidsynth.h>

namespace tonvista::midigen {

EmbeddedSynth& EmbeddedSynth::instance()
{
    static EmbeddedSynth synth;
    return synth;
}

EmbeddedSynth::EmbeddedSynth() = default;

EmbeddedSynth::~EmbeddedSynth()
{
    if (m_worker.joinable())
        m_worker.join();
    // Audio first: the scheduler's sequencer must not be driven while it is taken down.
    m_driver.reset();
    m_scheduler.reset();
    m_synth.reset();
    m_settings.reset();
}

void EmbeddedSynth::startLoading()
{
    const std::lock_guard lock(m_mutex);
    if (m_state == State::NotStarted)
        beginLoad();
}

void EmbeddedSynth::beginLoad()
{
    m_state = State::Loading;
    ++m_attempts;
    // A JACK client would otherwise start a JACK server of its own when none runs.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    // The worker of a failed load has finished: it set Failed as its last step, under the mutex.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this] { load(); });
}

bool EmbeddedSynth::retryDue() const
{
    return m_state == State::Failed && m_clock() - m_failedAt >= kRetryInterval;
}

bool EmbeddedSynth::awaitLoad(std::unique_lock<std::mutex>& lock, bool retryWhenDue)
{
    if (m_state == State::NotStarted || (retryWhenDue && retryDue()))
        beginLoad();
    m_loaded.wait(lock, [this] { return m_state == State::Ready || m_state == State::Failed; });
    return m_state == State::Ready;
}

bool EmbeddedSynth::isLoading()
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Loading;
}

bool EmbeddedSynth::waitUntilLoaded()
{
    std::unique_lock lock(m_mutex);
    return awaitLoad(lock, true);
}

utils::Status EmbeddedSynth::loadStatus()
{
    std::unique_lock lock(m_mutex);
    (void)awaitLoad(lock, false);
    return m_lastLoad;
}

QString EmbeddedSynth::soundFontName()
{
    const utils::Result<QString> path = locateSoundFont(systemSoundFontSearch());
    if (!path)
        return {};
    const QString canonical = QFileInfo(*path).canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? *path : canonical).fileName();
}

int EmbeddedSynth::loadAttempts()
{
    const std::lock_guard lock(m_mutex);
    return m_attempts;
}

void EmbeddedSynth::setClock(Clock clock)
{
    const std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

int EmbeddedSynth::activeVoiceCount()
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Ready ? fluid_synth_get_active_voice_count(m_synth.get()) : 0;
}

bool EmbeddedSynth::claim()
{
    std::unique_lock lock(m_mutex);
    if (!awaitLoad(lock, true) || m_claimed)
        return false;
    m_claimed = true;
    return true;
}

void EmbeddedSynth::release()
{
    const std::lock_guard lock(m_mutex);
    m_claimed = false;
}

void EmbeddedSynth::setLossListener(AudioLossListener* listener)
{
    const std::lock_guard lock(m_mutex);
    m_lossListener = listener;
}

void EmbeddedSynth::audioOutputLost(const utils::Reason& why)
{
    const std::lock_guard lock(m_mutex);
    if (m_state == State::Loading) {
        m_lostWhileLoading = why; // the output the load has just opened
        return;
    }
    if (m_state != State::Ready)
        return;
    m_state = State::Failed;
    m_failedAt = m_clock();
    m_lastLoad = utils::Failure{why};
    if (m_lossListener != nullptr)
        m_lossListener->audioOutputLost();
}

SynthScheduler& EmbeddedSynth::scheduler()
{
    return *m_scheduler;
}

void EmbeddedSynth::load()
{
    silenceFluidSynthLog();
    silenceAlsaLog(); // FluidSynth's ALSA driver would print alsa-lib's messages; the reason says it all
    // A synthesizer with its SoundFont stays from a load whose audio driver failed: loading the
    // SoundFont again would cost a noticeable pause, so only the driver is tried again.
    utils::Status loaded = m_scheduler != nullptr ? utils::Status{} : loadSoundFont();
    if (loaded) {
        m_driver.reset(); // a lost output, given up before another is opened
        {
            const std::lock_guard lock(m_mutex);
            m_lostWhileLoading = {};
        }
        utils::Result<std::unique_ptr<SynthAudioOutput>> driver = SynthAudioOutput::open(
            m_synth.get(), systemAudioOutputConfig(), [this](const utils::Reason& why) { audioOutputLost(why); });
        if (driver)
            m_driver = std::move(driver).value();
        else
            loaded = utils::Failure{driver.reason()};
    }

    const std::lock_guard lock(m_mutex);
    if (loaded && !m_lostWhileLoading.empty())
        loaded = utils::Failure{std::exchange(m_lostWhileLoading, {})};
    m_state = loaded ? State::Ready : State::Failed;
    if (!loaded)
        m_failedAt = m_clock();
    m_lastLoad = std::move(loaded);
    m_loaded.notify_all();
}

utils::Status EmbeddedSynth::loadSoundFont()
{
    // Nothing of a failed load stays, so the next one looks for the SoundFont anew.
    const auto fail = [this](utils::Reason why) {
        m_scheduler.reset();
        m_synth.reset();
        m_settings.reset();
        return utils::Failure{std::move(why)};
    };

    const utils::Result<QString> soundFont = locateSoundFont(systemSoundFontSearch());
    if (!soundFont)
        return fail(soundFont.reason());
    m_settings.reset(new_fluid_settings());
    if (!m_settings)
        return fail(utils::ReasonCode::SynthSettingsNotCreated);
    utils::Result<FluidSynth> synth = createLoadedSynth(m_settings.get(), *soundFont);
    if (!synth)
        return fail(synth.reason());
    m_synth = std::move(synth).value();
    m_scheduler = std::make_unique<SynthScheduler>(m_synth.get());
    if (!m_scheduler->isValid())
        return fail(utils::ReasonCode::SynthSequencerNotCreated);
    return {};
}

} // namespace tonvista::midigen
