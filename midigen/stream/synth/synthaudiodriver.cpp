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

utils::Reason chosenDriverReason(fluid_settings_t* settings, const QString& driver)
{
    const QStringList known = fluidAudioDriverNames(settings);
    if (!known.contains(driver))
        return {utils::ReasonCode::AudioDriverUnknown,
                {driver.toStdString(), known.join(QStringLiteral(", ")).toStdString()}};
    return {utils::ReasonCode::AudioDriverNotStarted, {driver.toStdString()}};
}

} // namespace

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
            return utils::Failure{utils::ReasonCode::FileDriverRefused};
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
    return utils::Failure{
        utils::Reason(utils::ReasonCode::NoAudioOutput, {config.drivers.join(QStringLiteral(", ")).toStdString()})};
}

} // namespace tonvista::midigen
