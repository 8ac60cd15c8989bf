// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthconfig.h"

#include "midigen/stream/synth/fluidhandles.h"

#include <QDir>
#include <QFileInfo>

#include <fluidsynth.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace tonvista::midigen {

namespace {

// Asks a fresh settings object for its value, so no synthesizer has to exist yet. An empty result
// means there is no default; locateSoundFont() then passes over it, since isReadableFile() rejects
// an empty path.
QString fluidDefaultSoundFont()
{
    const FluidSettings settings(new_fluid_settings());
    if (!settings)
        return {};
    char* value = nullptr;
    if (fluid_settings_dupstr(settings.get(), "synth.default-soundfont", &value) != FLUID_OK || value == nullptr)
        return {};
    QString path = QString::fromLocal8Bit(value);
    // FluidSynth allocated the duplicate, so it goes back through fluid_free, and only after the
    // QString has taken its own copy.
    fluid_free(value);
    return path;
}

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable();
}

// The number of `variable`'s value when it is a whole number in lowest..highest; else the fallback,
// and a warning.
int numberInRange(const char* variable, const QString& text, int fallback, int lowest, int highest,
                  QStringList& warnings)
{
    // Unset, empty and blank values all mean the default and give no warning.
    if (text.trimmed().isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // toInt() clears ok on trailing text and on overflow, so "256x" and "99999999999" end in the
    // warning just as an out-of-range number does.
    if (ok && value >= lowest && value <= highest)
        return value;
    warnings.append(QStringLiteral("%1=%2 is not a whole number from %3 to %4; the default %5 is used.")
                        .arg(QLatin1String(variable), text)
                        .arg(lowest)
                        .arg(highest)
                        .arg(fallback));
    return fallback;
}

} // namespace

SoundFontSearch systemSoundFontSearch()
{
    return {qEnvironmentVariable("TONVISTA_SOUNDFONT"), fluidDefaultSoundFont(),
            {QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"), QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")},
            {QStringLiteral("/usr/share/soundfonts")}};
}

utils::Result<QString> locateSoundFont(const SoundFontSearch& search)
{
    // A path from the environment is final: when it can't be read the search fails and names it,
    // rather than quietly playing another SoundFont.
    if (!search.fromEnvironment.isEmpty()) {
        if (isReadableFile(search.fromEnvironment))
            return search.fromEnvironment;
        return utils::Failure{
            utils::Reason(utils::ReasonCode::SoundFontUnreadable, {search.fromEnvironment.toStdString()})};
    }
    QStringList candidates{search.fluidDefault};
    candidates += search.files;
    for (const QString& directory : search.directories) {
        // Every match becomes a candidate, so an unreadable first file gives way to the next by
        // name. A missing directory lists nothing and adds none.
        for (const QFileInfo& info : QDir(directory).entryInfoList({QStringLiteral("*.sf2")}, QDir::Files, QDir::Name))
            candidates += info.filePath();
    }
    for (const QString& candidate : candidates) {
        if (isReadableFile(candidate))
            return candidate;
    }
    return utils::Failure{utils::ReasonCode::NoSoundFont};
}

AudioOutputConfig audioOutputConfig(const QString& driver, const QString& periodSize, const QString& periods,
                                    const QString& fileName)
{
    AudioOutputConfig config;
    if (driver.trimmed().isEmpty()) {
        config.drivers = {QStringLiteral("pulseaudio"), QStringLiteral("alsa"), QStringLiteral("jack")};
    } else {
        // A named driver stands alone, with no fall back to the other three.
        config.drivers = {driver.trimmed()};
        config.driverChosen = true;
    }
    // The struct's default goes in as the fallback: "512" is taken, while "32" lies below 64, so
    // 256 stays and one warning is added.
    config.periodSize = numberInRange("TONVISTA_PERIOD_SIZE", periodSize, config.periodSize, kLowestPeriodSize,
                                      kHighestPeriodSize, config.warnings);
    config.periods = numberInRange("TONVISTA_PERIODS", periods, config.periods, kFewestPeriods, kMostPeriods,
                                   config.warnings);
    // Kept untrimmed, unlike the driver, as spaces can belong to a file name.
    config.fileName = fileName;
    return config;
}

AudioOutputConfig systemAudioOutputConfig()
{
    AudioOutputConfig config = audioOutputConfig(
        qEnvironmentVariable("TONVISTA_AUDIO_DRIVER"), qEnvironmentVariable("TONVISTA_PERIOD_SIZE"),
        qEnvironmentVariable("TONVISTA_PERIODS"), qEnvironmentVariable("TONVISTA_AUDIO_FILE"));
    // Every retry of the audio output reads the environment again; the user hears of a value once.
    static std::once_flag warned;
    // Only the first call prints, so a bad value set later in the process goes unprinted, though
    // the returned config still carries its warning.
    std::call_once(warned, [&config] {
        for (const QString& warning : config.warnings)
            std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qUtf8Printable(warning));
    });
    return config;
}

} // namespace tonvista::midigen
