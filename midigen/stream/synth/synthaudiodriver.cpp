// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthaudiodriver.h"

#include <QFile>

#include <fluidsynth.h>

#include <utility>

namespace tonvista::midigen {

namespace {

void addOption(void* names, const char* /*setting*/, const char* option)
{
    static_cast<QStringList*>(names)->append(QString::fromUtf8(option));
}

// Drivers that take no audio function of ours: FluidSynth renders the synthesizer itself for them.
bool takesNoFunction(const QString& driver)
{
    return driver == QLatin1String("file") || driver == QLatin1String("sdl2");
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
        .arg(driver, whatHelpsDriver(driver));
}

QString fileDriverRefused()
{
    return QStringLiteral(
        "The audio driver \"file\" named in TONVISTA_AUDIO_DRIVER writes a file and sounds nowhere: to render a "
        "piece into a WAV file use tonvista-cli play --wav FILE, or name the file that is to record what plays "
        "in TONVISTA_AUDIO_FILE.");
}

} // namespace

QString whatHelpsDriver(const QString& driver)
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

QStringList fluidAudioDriverNames(fluid_settings_t* settings)
{
    QStringList names;
    fluid_settings_foreach_option(settings, "audio.driver", &names, addOption);
    return names;
}

utils::Result<OpenedAudioDriver> openAudioDriver(fluid_settings_t* settings, const AudioRendering& rendering,
                                          const AudioOutputConfig& config,
                                          const std::function<void(const QString&)>& trying)
{
    // On the synthesizer's own settings too: a driver that has FluidSynth render the synthesizer
    // itself (the file driver) takes part of them from there.
    for (fluid_settings_t* target : {settings, fluid_synth_get_settings(rendering.synth)}) {
        fluid_settings_setint(target, "audio.period-size", config.periodSize);
        fluid_settings_setint(target, "audio.periods", config.periods);
        // PulseAudio would otherwise raise the latency of our small buffer on its own.
        fluid_settings_setint(target, "audio.pulseaudio.adjust-latency", 0);
        if (!config.fileName.isEmpty())
            fluid_settings_setstr(target, "audio.file.name", QFile::encodeName(config.fileName).constData());
    }
    for (const QString& driver : config.drivers) {
        // Without a name it would write fluidsynth.wav into whatever folder the program runs in.
        if (driver == QLatin1String("file") && config.fileName.isEmpty())
            return utils::Failure{fileDriverRefused()};
        // A name the setting refuses would leave the driver tried before in place.
        if (fluid_settings_setstr(settings, "audio.driver", driver.toUtf8().constData()) != FLUID_OK)
            continue;
        trying(driver);
        const bool plain = takesNoFunction(driver);
        FluidAudioDriver opened(plain ? new_fluid_audio_driver(settings, rendering.synth)
                                      : new_fluid_audio_driver2(settings, rendering.render, rendering.data));
        if (opened)
            return OpenedAudioDriver{std::move(opened), driver, !plain};
    }
    if (config.driverChosen)
        return utils::Failure{chosenDriverReason(settings, config.drivers.value(0))};
    return utils::Failure{QStringLiteral("No audio output could be opened (tried %1): start a sound server such as "
                                  "PulseAudio or PipeWire (package pulseaudio or pipewire-pulse), or name a "
                                  "FluidSynth audio driver in TONVISTA_AUDIO_DRIVER.")
                       .arg(config.drivers.join(QStringLiteral(", ")))};
}

} // namespace tonvista::midigen
