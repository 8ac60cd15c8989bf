// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaopenerror.h"

namespace tonvista::midigen {

utils::Reason alsaSequencerError(int error, AlsaUse use)
{
    return {use == AlsaUse::Output ? utils::ReasonCode::AlsaCannotOpenForOutput : utils::ReasonCode::AlsaCannotOpenForInput,
            error};
}

} // namespace tonvista::midigen
