// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tonvista::app {

/// The choices of the "Opties" menu that are kept from one run to the next.
struct OptionChoices {
    /// Tones spelled one letter per degree ("Spelling volgens de harmonieleer").
    bool spellByDegree = false;
    /// The name of the ALSA port the play commands play on; empty for the
    /// embedded synthesizer.
    QString outputPort;

    friend bool operator==(const OptionChoices&, const OptionChoices&) = default;
};

/// The settings file of the choices: $XDG_CONFIG_HOME/tonvista/options.conf
/// (by default ~/.config/tonvista/). A file of its own: the colour file
/// "tonvista.config" keeps its two-line form, which other copies read.
[[nodiscard]] QString optionsFilePath();

/// The choices kept in `path`; the defaults for a file that is missing or
/// unreadable and for any value that is not one of ours.
[[nodiscard]] OptionChoices loadOptions(const QString& path);

/// Keeps `choices` in `path`, replacing the file whole; an empty string, or
/// why it failed.
[[nodiscard]] QString saveOptions(const QString& path, const OptionChoices& choices);

} // namespace tonvista::app
