// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet/sheetmodule.h"

#include "process/modulelibrary.h"

namespace tonvista::cli {

namespace {

// Loads the sheet library at run time and hands out the SheetModule its entry point returns, or a
// Failure with the loader's reason.
utils::Result<SheetModule*> loadSheetModule()
{
    const process::ModuleEntry module = process::loadModuleEntry(QStringLiteral("libtonvista-sheet.so"), kSheetModuleEntry);
    using Entry = SheetModule* (*)();
    if (module.entry != nullptr)
        if (SheetModule* sheets = reinterpret_cast<Entry>(module.entry)())
            return sheets;
    // Reached when the entry was not found and also when it returned null.
    return utils::Failure{utils::Reason(utils::ReasonCode::SheetModuleMissing, {}, module.whyMissing)};
}

} // namespace

utils::Result<SheetModule*> sheetModule()
{
    // Loaded once per process; a failure is kept too, so later calls do not try again.
    static const utils::Result<SheetModule*> loaded = loadSheetModule();
    return loaded;
}

} // namespace tonvista::cli
