// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsasequencer.h"

#include "midigen/stream/alsa/alsaports.h"

#include <QFileInfo>

#include <alsa/asoundlib.h>

#include <cerrno>

namespace tonvista::midigen {

void AlsaSequencerCloser::operator()(snd_seq_t* sequencer) const { snd_seq_close(sequencer); }

AlsaSequencer openAlsaSequencer(int streams, int* error)
{
    // Without the kernel's sequencer, alsa-lib would still read its whole configuration (and ask a
    // sound server about itself) only to fail.
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq"))) {
        *error = -ENOENT;
        return nullptr;
    }
    silenceAlsaLog();
    snd_seq_t* sequencer = nullptr;
    *error = snd_seq_open(&sequencer, "default", streams, SND_SEQ_NONBLOCK);
    if (*error < 0)
        return nullptr;
    return AlsaSequencer(sequencer);
}

} // namespace tonvista::midigen
