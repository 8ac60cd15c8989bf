// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: FluidSynth, ALSA and libsndfile behind one C entry point, which the programs
// load on their first request that sounds (SoundDevices::instance()).
#include "midigen/stream/default/linkedsounddevices.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT tonvista::midigen::SoundDevices* tonvista_sound_devices()
{
    return &tonvista::midigen::linkedSoundDevices();
}
