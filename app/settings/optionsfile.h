// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tonvista::app {

/// The choices of the "Opties" menu that are kept from one run to the next.
struct OptionChoices {
    /// Tones spelled one letter per degree ("Spelling volgens de harmonieleer"), the default;
    /// off, the classic sharp and flat tables.
    bool spellByDegree = true;
    /// The name of the ALSA port the play commands play on; empty for the
    /// embedded synthesizer.
    QString outputPort;
    /// Lit keys in colours of high contrast, each marked ("Duidelijke toetsen").
    bool highContrastKeys = false;

    friend bool operator==(const OptionChoices&, const OptionChoices&) = default;
};

/// The largest options file read: ours holds two short lines, so a larger one
/// is someone else's, and is neither read nor replaced.
inline constexpr qint64 kMaxOptionsFileSize = 64 * 1024;

/// The settings file of the choices: <configuration folder>/tonvista/options.conf
/// (by default ~/.config/tonvista/); nothing when there is no configuration
/// folder (see configFolder()). A file of its own: the colour file
/// "tonvista.config" keeps its two-line form, which other copies read.
[[nodiscard]] std::optional<QString> optionsFilePath();

/// Whether `path` is a file beyond kMaxOptionsFileSize.
[[nodiscard]] bool isOversizedOptionsFile(const QString& path);

/// The choices kept in `path`; the defaults for a file that is missing,
/// unreadable or oversized and for any value that is not one of ours.
[[nodiscard]] OptionChoices loadOptions(const QString& path);

/// The file's text: INI, as QSettings reads it.
[[nodiscard]] QByteArray optionsText(const OptionChoices& choices);

/// Keeps `choices` in `path`, replacing the file whole; an empty string, or
/// why it failed.
[[nodiscard]] QString saveOptions(const QString& path, const OptionChoices& choices);

} // namespace tonvista::app
