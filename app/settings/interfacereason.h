// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/reason.h"

#include <QString>

namespace tonvista::app {

/// A reason the file output gave, in the interface's language where the window words it itself (the
/// output's own reasons); errno's texts and every other reason as utils::reasonText() words them.
[[nodiscard]] QString interfaceReason(const utils::Reason& reason);

} // namespace tonvista::app
