// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/optionsfile.h"

#include "app/settings/configfolder.h"
#include "app/settings/interfacereason.h"
#include "utils/fileoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdint>
#include <span>

namespace tonvista::app {

namespace {

// Not "Spelling/ByDegree", the key of the days when the classic tables were the default: every
// file saved then holds ByDegree=false whether or not the player ever chose it, so that key is
// no choice to keep and the new default, spelling by harmony, holds for it.
const QString kSpellingKey = QStringLiteral("Spelling/ByHarmony");
const QString kHighContrastKey = QStringLiteral("Keys/HighContrast");
const QString kOutputKey = QStringLiteral("Output/Port");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

bool isHexDigit(QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// A string value as QSettings reads it back: quoted (so commas, semicolons, equals signs and blanks
// at either end stay text), backslash and quote escaped, control characters as \xHHHH (and a hex
// digit right after one escaped too, since the reader takes every hex digit that follows), a
// leading "@" doubled, the rest in UTF-8.
QByteArray iniString(const QString& value)
{
    QString text = value.startsWith(u'@') ? QStringLiteral("@") + value : value;
    QString escaped = QStringLiteral("\"");
    bool afterHexEscape = false;
    for (const QChar c : text) {
        const bool hexEscape = c.unicode() < 0x20 || c.unicode() == 0x7F || (afterHexEscape && isHexDigit(c));
        if (hexEscape)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else if (c == u'"' || c == u'\\')
            escaped += QLatin1Char('\\') + c;
        else
            escaped += c;
        afterHexEscape = hexEscape;
    }
    escaped += QLatin1Char('"');
    return escaped.toUtf8();
}

} // namespace

std::optional<QString> optionsFilePath() { return configFile(QStringLiteral("options.conf")); }

bool isOversizedOptionsFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > kMaxOptionsFileSize;
}

OptionChoices loadOptions(const QString& path)
{
    OptionChoices choices;
    if (!QFileInfo(path).isFile() || isOversizedOptionsFile(path))
        return choices;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return choices;
    // Strictly ours: QVariant would take any other text as true.
    const QString spelling = settings.value(kSpellingKey).toString();
    if (spelling == kTrue || spelling == kFalse)
        choices.spellByDegree = spelling == kTrue;
    choices.highContrastKeys = settings.value(kHighContrastKey).toString() == kTrue;
    const QVariant port = settings.value(kOutputKey);
    if (port.typeId() == QMetaType::QString)
        choices.outputPort = port.toString();
    return choices;
}

QByteArray optionsText(const OptionChoices& choices)
{
    QByteArray text;
    if (!choices.outputPort.isEmpty())
        text += "[Output]\nPort=" + iniString(choices.outputPort) + "\n\n";
    text += "[Spelling]\nByHarmony=" + (choices.spellByDegree ? kTrue : kFalse).toLatin1() + '\n';
    if (choices.highContrastKeys)
        text += "[Keys]\nHighContrast=" + kTrue.toLatin1() + '\n';
    return text;
}

QString saveOptions(const QString& path, const OptionChoices& choices)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QCoreApplication::translate("tonvista::app::OptionsFile", "de map %1 is niet te maken")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    const QByteArray text = optionsText(choices);
    // The window must not hang on a pipe that nobody reads.
    const utils::Status saved = utils::saveFile(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.constData()), static_cast<std::size_t>(text.size())),
        utils::PipeReader::Required);
    if (!saved)
        return QCoreApplication::translate("tonvista::app::OptionsFile", "%1 is niet te schrijven: %2")
            .arg(QDir::toNativeSeparators(path), interfaceReason(saved.reason()));
    return {};
}

} // namespace tonvista::app
