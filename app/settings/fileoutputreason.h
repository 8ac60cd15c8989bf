// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tonvista::app {

/// A reason the file output gave, in the interface's language where it is one
/// of the output's own texts; errno's texts stay as they are.
[[nodiscard]] QString interfaceReason(const QString& reason);

} // namespace tonvista::app
