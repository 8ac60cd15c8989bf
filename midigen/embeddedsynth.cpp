// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/embeddedsynth.h"

#include "midigen/alsaports.h"
#include "midigen/synthconfig.h"
#include "midigen/synthscheduler.h"

#include <QFileInfo>

namespace tonvista::midigen {

EmbeddedSynth& EmbeddedSynth::instance()
{
    // Built on the first call, which C++ makes thread-safe, and destroyed at program exit, where
    // the destructor waits for the worker.
    static EmbeddedSynth synth;
    return synth;
}

EmbeddedSynth::EmbeddedSynth() = default;

EmbeddedSynth::~EmbeddedSynth()
{
    // The join comes first because load() works on the members below without the lock, and
    // destroying a thread that is still joinable would end the program.
    if (m_worker.joinable())
        m_worker.join();
    // Audio first: the scheduler's sequencer must not be driven while it is taken down.
    m_driver.reset();
    // The rest goes in reverse order of creation: the scheduler was built on the synth, and the
    // synth from the settings.
    m_scheduler.reset();
    m_synth.reset();
    m_settings.reset();
}

void EmbeddedSynth::startLoading()
{
    // The lock and the state test let repeated calls start a single worker; after a failure this
    // does not try again.
    const std::lock_guard lock(m_mutex);
    if (m_state != State::NotStarted)
        return;
    m_state = State::Loading;
    // A JACK client would otherwise start a JACK server of its own when none runs.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    // Started with the lock held and the state already Loading; the worker needs the same mutex to
    // publish its result, so Loading cannot overwrite it.
    m_worker = std::thread([this] { load(); });
}

bool EmbeddedSynth::isLoading()
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Loading;
}

bool EmbeddedSynth::waitUntilLoaded()
{
    // Takes and releases the mutex itself, so it has to run before the lock below.
    startLoading();
    std::unique_lock lock(m_mutex);
    // The predicate covers spurious wake-ups and a load that ended before the wait began.
    m_loaded.wait(lock, [this] { return m_state == State::Ready || m_state == State::Failed; });
    return m_state == State::Ready;
}

QString EmbeddedSynth::failureReason()
{
    // Starts the load if need be and blocks until it ends; success gives an empty text.
    if (waitUntilLoaded())
        return {};
    const std::lock_guard lock(m_mutex);
    return m_failureReason;
}

QString EmbeddedSynth::soundFontName()
{
    // Searches afresh instead of asking the synth, so the name is available without waiting for
    // the load.
    const SoundFontChoice choice = locateSoundFont(systemSoundFontSearch());
    if (choice.path.isEmpty())
        return {};
    const QFileInfo info(choice.path);
    // Resolves symbolic links, so the name is that of the real file; it is empty when the file
    // does not exist, and then the path as found is used.
    const QString canonical = info.canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? choice.path : canonical).fileName();
}

int EmbeddedSynth::activeVoiceCount()
{
    const std::lock_guard lock(m_mutex);
    // The state is tested first, as the worker may still be creating or resetting m_synth.
    return m_state == State::Ready ? fluid_synth_get_active_voice_count(m_synth.get()) : 0;
}

bool EmbeddedSynth::claim()
{
    if (!waitUntilLoaded())
        return false;
    const std::lock_guard lock(m_mutex);
    // One holder at a time: a second claim gets false until release(), the same answer as for a
    // failed load.
    if (m_claimed)
        return false;
    m_claimed = true;
    return true;
}

void EmbeddedSynth::release()
{
    const std::lock_guard lock(m_mutex);
    m_claimed = false;
}

SynthScheduler& EmbeddedSynth::scheduler()
{
    // Neither waits nor checks: call it only after claim() or waitUntilLoaded() has returned true.
    return *m_scheduler;
}

void EmbeddedSynth::load()
{
    silenceFluidSynthLog();
    silenceAlsaLog(); // FluidSynth's ALSA driver would print alsa-lib's messages; the reason says it all
    QString reason;
    // Takes down whatever was built before publishing Failed, so that a woken waiter meets no
    // half-built synth.
    const auto fail = [this](const QString& why) {
        m_driver.reset();
        m_scheduler.reset();
        m_synth.reset();
        m_settings.reset();
        const std::lock_guard lock(m_mutex);
        m_failureReason = why;
        m_state = State::Failed;
        m_loaded.notify_all();
    };

    const SoundFontChoice soundFont = locateSoundFont(systemSoundFontSearch());
    if (soundFont.path.isEmpty())
        return fail(soundFont.reason);

    const AudioOutputConfig audio = systemAudioOutputConfig();
    m_settings.reset(new_fluid_settings());
    if (!m_settings)
        return fail(QStringLiteral("The FluidSynth settings could not be created."));
    fluid_settings_setint(m_settings.get(), "audio.period-size", audio.periodSize);
    fluid_settings_setint(m_settings.get(), "audio.periods", audio.periods);
    // PulseAudio would otherwise raise the latency of our small buffer on its own.
    fluid_settings_setint(m_settings.get(), "audio.pulseaudio.adjust-latency", 0);

    m_synth = createLoadedSynth(m_settings.get(), soundFont.path, &reason);
    if (!m_synth)
        return fail(reason);
    m_scheduler = std::make_unique<SynthScheduler>(m_synth.get());
    if (!m_scheduler->isValid())
        return fail(QStringLiteral("The FluidSynth sequencer could not be created."));

    // Drivers are tried in list order and the first that opens is kept. The name goes into the
    // settings before each attempt because FluidSynth reads it from there.
    for (const QString& driver : audio.drivers) {
        fluid_settings_setstr(m_settings.get(), "audio.driver", driver.toUtf8().constData());
        m_driver.reset(new_fluid_audio_driver(m_settings.get(), m_synth.get()));
        if (m_driver)
            break;
    }
    if (!m_driver) {
        if (audio.driverChosen)
            return fail(QStringLiteral("The audio driver \"%1\" named in TONVISTA_AUDIO_DRIVER could not be opened: "
                                       "unset it, or name another FluidSynth audio driver (pulseaudio, alsa, jack).")
                            .arg(audio.drivers.value(0)));
        return fail(QStringLiteral("No audio output could be opened (tried %1): start a sound server such as "
                                   "PulseAudio or PipeWire (package pulseaudio or pipewire-pulse), or name a "
                                   "FluidSynth audio driver in TONVISTA_AUDIO_DRIVER.")
                        .arg(audio.drivers.join(QStringLiteral(", "))));
    }

    // The lock is taken only now, so isLoading() is not held up during the slow work, and whoever
    // sees Ready also sees the finished members.
    const std::lock_guard lock(m_mutex);
    m_state = State::Ready;
    m_loaded.notify_all();
}

} // namespace tonvista::midigen
