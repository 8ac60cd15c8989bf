// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings/optionsfile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tonvista::app {

class StatusNote;

/// The choices of the "Opties" menu and the options file that keeps them:
/// nothing is read or written until use() names the file; from then on each
/// change is written at once, and a write that fails says so in the window.
class SavedOptions {
    Q_DECLARE_TR_FUNCTIONS(tonvista::app::SavedOptions)

public:
    explicit SavedOptions(StatusNote& note) : m_note(note) {}

    /// Takes the choices kept in `path`, and keeps every later change there.
    /// Without a path (no configuration folder), or with a file too large to
    /// be ours, nothing is read or written, and the note says so.
    void use(const std::optional<QString>& path);

    [[nodiscard]] const OptionChoices& choices() const { return m_choices; }
    /// The choices, to change them; save() keeps the change.
    [[nodiscard]] OptionChoices& choices() { return m_choices; }
    /// Writes the choices to the file in use, if there is one.
    void save();

private:
    StatusNote& m_note;
    OptionChoices m_choices;
    std::optional<QString> m_path;
};

} // namespace tonvista::app
