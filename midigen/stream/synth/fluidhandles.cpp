// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/fluidhandles.h"

#include <QFile>

#include <mutex>

namespace tonvista::midigen {

void silenceFluidSynthLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

FluidSynth createLoadedSynth(fluid_settings_t* settings, const QString& soundFont, QString* reason)
{
    FluidSynth synth(new_fluid_synth(settings));
    if (!synth) {
        *reason = QStringLiteral("The FluidSynth synthesizer could not be created.");
        return nullptr;
    }
    if (fluid_synth_sfload(synth.get(), QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
        *reason = QStringLiteral("The file %1 could not be loaded as a SoundFont (it is damaged, cut short or of "
                                 "another kind): reinstall the package fluid-soundfont-gm, or name a whole "
                                 "SoundFont file in TONVISTA_SOUNDFONT.")
                      .arg(soundFont);
        return nullptr;
    }
    return synth;
}

} // namespace tonvista::midigen
