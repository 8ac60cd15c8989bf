// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaopenerror.h"

#include <alsa/asoundlib.h>

#include <utility>

namespace tonvista::midigen {

// Turns an ALSA error number into a reason: alsaSequencerError() picks the code by use, and
// alsaReason() adds the texts.
utils::Reason alsaSequencerError(int error, AlsaUse use)
{
    return alsaReason(use == AlsaUse::Output ? utils::ReasonCode::AlsaCannotOpenForOutput
                                             : utils::ReasonCode::AlsaCannotOpenForInput,
                      error);
}

utils::Reason alsaReason(utils::ReasonCode code, int error, std::vector<std::string> texts)
{
    // Goes last, so the caller's own texts keep their positions in the list.
    texts.emplace_back(snd_strerror(error));
    return {code, std::move(texts), error};
}

} // namespace tonvista::midigen
