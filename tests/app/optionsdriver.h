// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/app/mainwindowdriver.h"

#include <QString>
#include <QStringList>

#include <ostream>

class QAction;
class QMenu;

namespace tonvista::app {
class WindowOptions;
}

/// Shows a QString in GoogleTest's messages as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tonvista::app::testing {

/// The window's options menu additions.
[[nodiscard]] WindowOptions& options(MainWindowDriver& tonvista);
/// Opens "Opties" with a click on the menu bar, as a player does.
QMenu* openOptionsMenu(MainWindowDriver& tonvista);
/// Clicks `entry` of the open `menu`; the menu closes.
void clickEntry(QMenu* menu, QAction* entry);
/// Opens a submenu as its menu does, and returns its entries' texts.
QStringList openSubmenu(QMenu* submenu);
/// The entry of `menu` with this text, or nullptr.
[[nodiscard]] QAction* entry(QMenu* menu, const QString& text);
/// Starts the chord finder with a click on its entry under "Opties", as a player does.
void startFinder(MainWindowDriver& tonvista);
/// A click on key `key` of the picture.
void clickKey(MainWindowDriver& tonvista, int key);
/// The settings file beside the driver's colour file.
[[nodiscard]] QString optionsPath(const MainWindowDriver& tonvista);

} // namespace tonvista::app::testing
