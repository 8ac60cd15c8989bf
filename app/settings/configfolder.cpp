// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/configfolder.h"

#include <QDir>

namespace tonvista::app {

namespace {

// An unset variable reads as an empty string, so unset, empty and relative values all end up as
// nothing.
std::optional<QString> absoluteVariable(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return std::nullopt;
    // Removes doubled and trailing slashes and resolves "..": "/home/a/../b/" becomes "/home/b".
    return QDir::cleanPath(value);
}

} // namespace

std::optional<QString> configFolder()
{
    if (auto xdg = absoluteVariable("XDG_CONFIG_HOME"))
        return xdg;
    // cleanPath keeps HOME=/ from giving //.config.
    if (const auto home = absoluteVariable("HOME"))
        return QDir::cleanPath(*home + QStringLiteral("/.config"));
    return std::nullopt;
}

std::optional<QString> configFile(const QString& name)
{
    const auto folder = configFolder();
    if (!folder)
        return std::nullopt;
    // The path is only put together, nothing is created: "options.conf" under /home/u/.config
    // gives /home/u/.config/tonvista/options.conf.
    return QDir(*folder).filePath(QStringLiteral("tonvista/") + name);
}

} // namespace tonvista::app
