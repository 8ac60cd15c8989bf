// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"

#include <QString>
#include <QStringList>

namespace tonvista::midigen {

/// Where to look for the General MIDI SoundFont, first match wins.
struct SoundFontSearch {
    QString fromEnvironment;  ///< TONVISTA_SOUNDFONT; when set, the only choice
    QString fluidDefault;     ///< FluidSynth's synth.default-soundfont setting
    QStringList files;        ///< fixed candidates, in order
    QStringList directories;  ///< then the first *.sf2 of each, in name order
};

/// The search of this system: TONVISTA_SOUNDFONT, synth.default-soundfont, then
/// /usr/share/sounds/sf2/FluidR3_GM.sf2, /usr/share/sounds/sf2/TimGM6mb.sf2, /usr/share/soundfonts/*.sf2.
[[nodiscard]] SoundFontSearch systemSoundFontSearch();

/// The path of the first readable file of the search, or why there is none.
[[nodiscard]] utils::Result<QString> locateSoundFont(const SoundFontSearch& search);

/// How the embedded synthesizer opens its audio output.
struct AudioOutputConfig {
    QStringList drivers;        ///< FluidSynth audio drivers to try in turn
    bool driverChosen = false;  ///< the list is TONVISTA_AUDIO_DRIVER's one driver
    int periodSize = 256;       ///< frames per period
    int periods = 2;
    QString fileName;           ///< the file driver's output file; without one that driver is refused
    QStringList warnings;       ///< a sentence for each value that was not taken
};

/// The accepted buffer: FluidSynth's own ranges.
inline constexpr int kLowestPeriodSize = 64;
inline constexpr int kHighestPeriodSize = 8192;
inline constexpr int kFewestPeriods = 2;
inline constexpr int kMostPeriods = 64;

/// From the values of TONVISTA_AUDIO_DRIVER, TONVISTA_PERIOD_SIZE, TONVISTA_PERIODS and
/// TONVISTA_AUDIO_FILE (empty when unset): pulseaudio, alsa, jack unless a driver is named; 256 frames
/// and 2 periods unless set. A value that is not a whole number in 64..8192 frames or 2..64 periods
/// keeps the default, with a warning saying so.
[[nodiscard]] AudioOutputConfig audioOutputConfig(const QString& driver, const QString& periodSize,
                                                  const QString& periods, const QString& fileName = {});

/// audioOutputConfig() of the process environment; its warnings go to standard error, once a process.
[[nodiscard]] AudioOutputConfig systemAudioOutputConfig();

} // namespace tonvista::midigen
