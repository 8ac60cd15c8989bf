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

} // namespace

QString errorText(const QString& message)
{
    QString text = message;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.trimmed();
    if (startsWithSentenceWord(text))
        text[0] = text[0].toLower();
    // One closing full stop goes; an ellipsis stays.
    if (text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1String("..")))
        text.chop(1);
    return text;
}

} // namespace tonvista::cli
