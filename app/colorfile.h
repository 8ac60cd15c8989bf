// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/color.h"

#include <QString>

namespace tonvista::app {

/// The colour file's name.
inline constexpr char kColorFileName[] = "tonvista.config";

/// Where the colour file lives: beside the executable when a "tonvista.config"
/// is already there, or when that directory is writable and not an installed
/// program's (a build tree, a portable folder); otherwise in the user's
/// configuration directory, $XDG_CONFIG_HOME/tonvista/ (by default
/// ~/.config/tonvista/).
[[nodiscard]] QString colorFilePath(const QString& executableDirectory);

/// What loading the colour file found.
struct ColorFileLoad {
    /// False when no file is at the path: the caller uses the defaults.
    bool exists = false;
    chords::Color whitekeycolor = 0;
    chords::Color blackkeycolor = 0;
    /// Empty, or the message of the error that stopped the reading; the
    /// colours then hold what was read before it.
    QString error;
};

[[nodiscard]] ColorFileLoad loadColorFile(const QString& path);

/// Writes the two colours in the file's two-line form. The old file is
/// replaced only by a complete new one. Returns an empty string, or the
/// error's message.
[[nodiscard]] QString saveColorFile(const QString& path, chords::Color whitekeycolor,
                                    chords::Color blackkeycolor);

} // namespace tonvista::app
