// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheetmodule.h"

#include "process/modulelibrary.h"

namespace tonvista::cli {

namespace {

// Loads the sheet module's shared library and hands out the SheetModule its entry point returns. A
// missing entry point and one that returns null end in the same Failure, whose text carries
// whyMissing.
midigen::Result<SheetModule*> loadSheetModule()
{
    const process::ModuleEntry module = process::loadModuleEntry(QStringLiteral("libtonvista-sheet.so"), kSheetModuleEntry);
    using Entry = SheetModule* (*)();
    if (module.entry != nullptr)
        if (SheetModule* sheets = reinterpret_cast<Entry>(module.entry)())
            return sheets;
    return midigen::Failure{
        QStringLiteral("the sheet module could not be loaded, so no chord sheet can be drawn (reinstall Tonvista): %1")
            .arg(module.whyMissing)};
}

} // namespace

midigen::Result<SheetModule*> sheetModule()
{
    // The static runs the load once, and a failure is kept as well: later calls return it without
    // a new attempt.
    static const midigen::Result<SheetModule*> loaded = loadSheetModule();
    return loaded;
}

} // namespace tonvista::cli
