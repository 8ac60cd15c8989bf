// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/reason.h"

#include <QString>

namespace tonvista::utils {

/// The reason in words, as the tool and the window show it: English, but for the ALSA sequencer's
/// reasons, which are Dutch once the window has installed their translation. Empty for no reason.
[[nodiscard]] QString reasonText(const Reason& reason);

} // namespace tonvista::utils
