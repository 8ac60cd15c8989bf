// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/colorfile.h"

#include <QString>

#include <memory>

namespace tonvista::dialogs {
class AboutDialog;
class KeyColorsDialog;
} // namespace tonvista::dialogs

namespace tonvista::app {

class MainWindow;

/// The program's three windows; each lives for the whole run. The main window
/// owns the two dialogs.
struct Windows {
    std::unique_ptr<MainWindow> Form1;
    dialogs::AboutDialog* Infoform = nullptr;
    dialogs::KeyColorsDialog* colorform = nullptr;
};

/// Start-up after the application object: creates the main window (which
/// loads the colours from `colorFile`) and shows it, then creates the info
/// box and the colour dialog, hidden.
[[nodiscard]] Windows createWindows(const ColorFileLocation& colorFile);

/// The first part of createWindows: the main window, shown, without its dialogs.
[[nodiscard]] Windows createMainWindow(const ColorFileLocation& colorFile);
/// The second part: the info box and the colour dialog, hidden.
void createDialogs(Windows& windows);

/// The whole program: application object, windows, event loop.
int runTonvista(int argc, char** argv);

} // namespace tonvista::app
