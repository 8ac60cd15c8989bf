// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/reason.h"

#include <QString>
#include <QtGlobal>

namespace tonvista::process {

/// A module's entry point, or why there is none.
struct ModuleEntry {
    QFunctionPointer entry = nullptr;
    utils::Reason whyMissing; ///< the module's file is missing or damaged, or the loader's error; none with an entry
};

/// Loads the module fileName from the programs' module folder (beside the build's programs, under
/// lib/ of an installation) and finds its entry point; a module file that is not a whole module of
/// this build (checkModuleFile()) is never mapped. The module stays loaded for the rest of the run.
[[nodiscard]] ModuleEntry loadModuleEntry(const QString& fileName, const char* entryName);

} // namespace tonvista::process
