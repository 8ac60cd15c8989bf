// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/sheet/chordsheet.h"
#include "utils/result.h"

#include <QByteArray>

#include <functional>

namespace tonvista::cli {

/// The formats a chord sheet is written in.
enum class SheetFormat { Pdf, Svg, Png };

/// Everything the tool does with QtGui: chord sheets need Qt's fonts, which only a QGuiApplication
/// has. It lives in the sheet module, loaded only for a sheet, so every other command starts as a
/// bare QtCore tool.
class SheetModule {
public:
    virtual ~SheetModule() = default;
    /// Runs body inside a QGuiApplication on Qt's off-screen platform (unless QT_QPA_PLATFORM names
    /// another) and returns what it returns.
    [[nodiscard]] virtual int runInGuiApplication(int& argc, char** argv, const std::function<int()>& body) = 0;
    /// The sheet's bytes in format, or why it cannot be drawn.
    [[nodiscard]] virtual utils::Result<QByteArray> drawSheet(const chords::ChordSheet& sheet, SheetFormat format) = 0;
};

/// The sheet module, loaded on the first call, or why it cannot be loaded.
[[nodiscard]] utils::Result<SheetModule*> sheetModule();

/// The name of the sheet module's one entry point: `SheetModule* tonvista_sheet_module()`.
inline constexpr char kSheetModuleEntry[] = "tonvista_sheet_module";

} // namespace tonvista::cli
