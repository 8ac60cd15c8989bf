// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/optionsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tonvista::app {

namespace {

// Keeps the choices as an INI file through QSettings, under the two keys below. The spelling is
// stored as the text "true" or "false" and the port by its name; an absent port key stands for the
// embedded synthesizer. loadOptions() and saveOptions() share these strings, so changing one makes
// the choice in existing files unreadable.
const QString kSpellingKey = QStringLiteral("Spelling/ByDegree");
const QString kOutputKey = QStringLiteral("Output/Port");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

} // namespace

QString optionsFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("tonvista/options.conf"));
}

OptionChoices loadOptions(const QString& path)
{
    OptionChoices choices;
    if (!QFileInfo(path).isFile())
        return choices;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return choices;
    // Strictly ours: QVariant would take any other text as true.
    choices.spellByDegree = settings.value(kSpellingKey).toString() == kTrue;
    // QSettings reads an unquoted INI value with a comma as a string list, and a missing key as an
    // invalid QVariant; both leave the port empty.
    const QVariant port = settings.value(kOutputKey);
    if (port.typeId() == QMetaType::QString)
        choices.outputPort = port.toString();
    return choices;
}

QString saveOptions(const QString& path, const OptionChoices& choices)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("the folder %1 cannot be created")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kSpellingKey, choices.spellByDegree ? kTrue : kFalse);
    // QSettings keeps the keys already in the file, so without the removal an earlier port would
    // come back at the next load.
    if (choices.outputPort.isEmpty())
        settings.remove(kOutputKey);
    else
        settings.setValue(kOutputKey, choices.outputPort);
    // Writes now and not in the destructor, so that status() can tell whether it worked.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("%1 cannot be written").arg(QDir::toNativeSeparators(path));
    return {};
}

} // namespace tonvista::app
