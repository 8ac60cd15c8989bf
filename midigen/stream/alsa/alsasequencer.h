// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/alsa/alsatypes.h"

#include <memory>

namespace tonvista::midigen {

struct AlsaSequencerCloser {
    void operator()(snd_seq_t* sequencer) const;
};

/// An open ALSA sequencer handle, closed with its owner.
using AlsaSequencer = std::unique_ptr<snd_seq_t, AlsaSequencerCloser>;

/// Opens the "default" sequencer, non-blocking, with alsa-lib's messages kept off stderr; `streams` is
/// SND_SEQ_OPEN_INPUT, SND_SEQ_OPEN_OUTPUT or SND_SEQ_OPEN_DUPLEX. Null with *error set to the negative
/// error code when it cannot.
[[nodiscard]] AlsaSequencer openAlsaSequencer(int streams, int* error);

} // namespace tonvista::midigen
