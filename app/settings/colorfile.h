// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/color.h"

#include <QString>

#include <utility>

namespace tonvista::app {

/// The colour file's name.
inline constexpr char kColorFileName[] = "tonvista.config";

/// Where the colours are read and written.
struct ColorFileLocation {
    ColorFileLocation(QString file) : path(std::move(file)) {}

    QString path;
    /// While `path` holds no file: the file whose colours it starts from, or empty.
    QString startFrom;
};

/// Where the colour file lives, chosen once at start: beside the executable
/// when the "tonvista.config" there can be replaced, or, with no file there,
/// when that folder is writable and not an installed program's (a build tree,
/// a portable folder); otherwise in the user's configuration folder (see
/// configFolder()), starting from the colours of the file beside the
/// executable while it has none of its own. With no configuration folder, the
/// file beside the executable.
[[nodiscard]] ColorFileLocation colorFileLocation(const QString& executableDirectory);
/// colorFileLocation()'s path.
[[nodiscard]] QString colorFilePath(const QString& executableDirectory);

/// What loading the colour file found.
struct ColorFileLoad {
    /// False when no file is at the path: the caller uses the defaults.
    bool exists = false;
    chords::Color whiteKeyColor = 0;
    chords::Color blackKeyColor = 0;
    /// Empty, or the message of the error that stopped the reading; the
    /// colours then hold what was read before it. A file that holds no colours
    /// (empty, or blanks alone) is reported too.
    QString error;
    /// True when the file could not be opened or read: what it holds is not
    /// what the colours show, so it is written over only for colours the user
    /// chose.
    bool unreadable = false;
};

[[nodiscard]] ColorFileLoad loadColorFile(const QString& path);
/// The colours of the location's file, or while it has none, of the file it starts from.
[[nodiscard]] ColorFileLoad loadColorFile(const ColorFileLocation& location);

/// Writes the two colours in the file's two-line form. The old file is
/// replaced only by a complete new one. Returns an empty string, or the
/// error's message.
[[nodiscard]] QString saveColorFile(const QString& path, chords::Color whiteKeyColor,
                                    chords::Color blackKeyColor);

} // namespace tonvista::app
