// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tonvista::app {

/// The user's configuration folder by the XDG rules: $XDG_CONFIG_HOME when it is an absolute path (a
/// relative one is ignored), else $HOME/.config when HOME is an absolute path; nothing when neither
/// gives one, so that no file lands in a folder the user never chose (such as /.config).
[[nodiscard]] std::optional<QString> configFolder();

/// Tonvista's file `name` in the configuration folder: <configFolder()>/tonvista/<name>.
[[nodiscard]] std::optional<QString> configFile(const QString& name);

} // namespace tonvista::app
