// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/fileoutputreason.h"

#include "utils/fileoutput.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace tonvista::app {

namespace {

struct Wording {
    const char* output; // the file output's text, its arguments as %1 and %2
    const char* ours;   // the window's, Dutch as its other texts
};

const Wording kWordings[] = {
    {utils::fileoutputreasons::kNoPipeReader,
     QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "geen programma leest uit de pipe")},
    {utils::fileoutputreasons::kSocket,
     QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "het is een socket, geen bestand")},
    {utils::fileoutputreasons::kNotWritable,
     QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "het is niet schrijfbaar (%1)")},
    {utils::fileoutputreasons::kFolderNotWritable,
     QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "de map ervan is niet schrijfbaar (%1)")},
    {utils::fileoutputreasons::kNoTemporaryFile,
     QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "in %1 is geen tijdelijk bestand te maken: %2")},
};

// The output's text as a whole-string pattern that captures its arguments.
QRegularExpression patternOf(const char* text)
{
    static const QRegularExpression argument(QStringLiteral("%[12]"));
    QStringList parts = QString::fromLatin1(text).split(argument);
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral("(.*)"))),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString interfaceReason(const QString& reason)
{
    for (const Wording& wording : kWordings) {
        const QRegularExpressionMatch match = patternOf(wording.output).match(reason);
        if (!match.hasMatch())
            continue;
        const QString text = QCoreApplication::translate("tonvista::app::FileOutput", wording.ours);
        // Both at once, so that a path holding "%2" stays as it is.
        switch (match.lastCapturedIndex()) {
        case 1:
            return text.arg(match.captured(1));
        case 2:
            return text.arg(match.captured(1), match.captured(2));
        default:
            return text;
        }
    }
    return reason;
}

} // namespace tonvista::app
