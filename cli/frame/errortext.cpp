// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/errortext.h"

namespace tonvista::cli {

namespace {

// A capital followed by lower-case letters only ("The", "Unknown", "A") is an
// ordinary word at the head of a sentence; anything else with a capital in
// it (MIDI, ALSA, FluidSynth) is a name.
bool startsWithSentenceWord(const QString& text)
{
    if (text.isEmpty() || !text.front().isUpper())
        return false;
    for (qsizetype i = 1; i < text.size() && text[i].isLetter(); ++i)
        if (!text[i].isLower())
            return false;
    return true;
}

// Control characters of the input shown as \xHH, so that an error line never rings, moves the
// cursor or changes a terminal's colours: C0 (the line ends are spaces already), DEL and C1.
QString withControlsEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F))
            escaped += QStringLiteral("\\x") + QString::number(unit, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

QString errorText(const QString& message)
{
    QString text = message;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = withControlsEscaped(text);
    text = text.trimmed();
    if (startsWithSentenceWord(text))
        text[0] = text[0].toLower();
    // One closing full stop goes; an ellipsis stays.
    if (text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1String("..")))
        text.chop(1);
    return text;
}

} // namespace tonvista::cli
