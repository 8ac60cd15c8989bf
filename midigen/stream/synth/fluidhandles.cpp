// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/fluidhandles.h"

#include <QFile>

#include <fluidsynth.h>
#include <glib.h>

#include <mutex>

namespace tonvista::midigen {

void FluidSettingsDeleter::operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
void FluidSynthDeleter::operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
void FluidAudioDriverDeleter::operator()(fluid_audio_driver_t* driver) const { delete_fluid_audio_driver(driver); }
void FluidFileRendererDeleter::operator()(fluid_file_renderer_t* renderer) const
{
    delete_fluid_file_renderer(renderer);
}

namespace {

void dropGLibMessage(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* /*message*/, gpointer /*data*/) {}

} // namespace

void silenceFluidSynthLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        // libinstpatch, FluidSynth's SoundFont reader, logs in GLib's default domain; a file that is not a
        // SoundFont makes it complain ("ipatch_container_init_iter: assertion ... failed") before the
        // load fails, and the failure is reported in a line of ours. Fatal errors still end the program.
        g_log_set_handler(nullptr,
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE
                                                      | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG),
                          dropGLibMessage, nullptr);
    });
}

utils::Result<FluidSynth> createLoadedSynth(fluid_settings_t* settings, const QString& soundFont)
{
    FluidSynth synth(new_fluid_synth(settings));
    if (!synth)
        return utils::Failure{utils::ReasonCode::SynthNotCreated};
    if (fluid_synth_sfload(synth.get(), QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
        return utils::Failure{utils::Reason(utils::ReasonCode::SoundFontNotLoaded, {soundFont.toStdString()})};
    }
    return synth;
}

} // namespace tonvista::midigen
