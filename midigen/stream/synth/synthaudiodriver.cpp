// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthaudiodriver.h"

#include <fluidsynth.h>

namespace tonvista::midigen {

namespace {

void addOption(void* names, const char* /*setting*/, const char* option)
{
    static_cast<QStringList*>(names)->append(QString::fromUtf8(option));
}

// What a driver that exists needs in order to start.
QString whatHelps(const QString& driver)
{
    if (driver == QLatin1String("pulseaudio"))
        return QStringLiteral("start a sound server such as PulseAudio or PipeWire (package pulseaudio or "
                              "pipewire-pulse)");
    if (driver == QLatin1String("jack"))
        return QStringLiteral("start the JACK server");
    if (driver == QLatin1String("alsa"))
        return QStringLiteral("check that a sound card is present and that no other program holds it");
    return QStringLiteral("check what that driver needs");
}

QString chosenDriverReason(fluid_settings_t* settings, const QString& driver)
{
    const QStringList known = fluidAudioDriverNames(settings);
    if (!known.contains(driver))
        return QStringLiteral("The audio driver \"%1\" named in TONVISTA_AUDIO_DRIVER does not exist: name one of "
                              "FluidSynth's audio drivers (%2), or unset it.")
            .arg(driver, known.join(QStringLiteral(", ")));
    return QStringLiteral("The audio driver \"%1\" named in TONVISTA_AUDIO_DRIVER could not be started: %2, or unset "
                          "TONVISTA_AUDIO_DRIVER.")
        .arg(driver, whatHelps(driver));
}

} // namespace

QStringList fluidAudioDriverNames(fluid_settings_t* settings)
{
    QStringList names;
    fluid_settings_foreach_option(settings, "audio.driver", &names, addOption);
    return names;
}

Result<FluidAudioDriver> openAudioDriver(fluid_settings_t* settings, fluid_synth_t* synth,
                                         const AudioOutputConfig& config)
{
    fluid_settings_setint(settings, "audio.period-size", config.periodSize);
    fluid_settings_setint(settings, "audio.periods", config.periods);
    // PulseAudio would otherwise raise the latency of our small buffer on its own.
    fluid_settings_setint(settings, "audio.pulseaudio.adjust-latency", 0);
    for (const QString& driver : config.drivers) {
        // A name the setting refuses would leave the driver tried before in place.
        if (fluid_settings_setstr(settings, "audio.driver", driver.toUtf8().constData()) != FLUID_OK)
            continue;
        FluidAudioDriver opened(new_fluid_audio_driver(settings, synth));
        if (opened)
            return opened;
    }
    if (config.driverChosen)
        return Failure{chosenDriverReason(settings, config.drivers.value(0))};
    return Failure{QStringLiteral("No audio output could be opened (tried %1): start a sound server such as "
                                  "PulseAudio or PipeWire (package pulseaudio or pipewire-pulse), or name a "
                                  "FluidSynth audio driver in TONVISTA_AUDIO_DRIVER.")
                       .arg(config.drivers.join(QStringLiteral(", ")))};
}

} // namespace tonvista::midigen
