// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"

#include <QString>

namespace tonvista::process {

/// Whether the file at path is a whole module of this build, read with plain reads before the
/// loader maps it: an ELF shared object for this machine whose segments and sections all lie
/// within the file (a truncated one would fault on the first touch of a missing page) and whose
/// kModuleVersionSymbol holds kModuleVersion. Fails with ModuleDamaged (the path) otherwise.
[[nodiscard]] utils::Status checkModuleFile(const QString& path);

} // namespace tonvista::process
