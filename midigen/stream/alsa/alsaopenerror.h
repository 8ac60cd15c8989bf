// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/alsa/alsatranslation.h"
#include "utils/reason.h"

#include <string>
#include <vector>

namespace tonvista::midigen {

/// What the sequencer was to be opened for: the cure a message offers besides the error's own.
enum class AlsaUse {
    Output, ///< playing on a port: the embedded synthesizer plays instead
    Input,  ///< a MIDI keyboard
};

/// Why the sequencer could not be opened, from the error of its open. Its words say what helps too:
/// the kernel module for a missing device, the group "audio" for a refused one, closing other MIDI
/// programs when all clients are taken; in the interface's language once installAlsaTranslation()
/// has been called for Dutch, English otherwise.
[[nodiscard]] utils::Reason alsaSequencerError(int error, AlsaUse use = AlsaUse::Output);

/// A reason from the sequencer's (negative) error number: the number, and after `texts` alsa-lib's
/// own words for it, so that wording the reason needs no ALSA library.
[[nodiscard]] utils::Reason alsaReason(utils::ReasonCode code, int error, std::vector<std::string> texts = {});

} // namespace tonvista::midigen
