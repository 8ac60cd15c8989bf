// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/playrequest.h"

#include "cli/commandline.h"

#include <limits>

namespace tonvista::cli {

// Fills a PlayRequest from a parser that has already processed the arguments, so the caller parses
// first. Exactly one source is accepted, a single text or --note, and only the matching field of
// the request is written. A null noteOption marks a command without --note. A returned number is
// the exit code of an error already reported; an empty optional means that the request is ready.
std::optional<int> readPlayRequest(const QCommandLineParser& parser, const QCommandLineOption* noteOption,
                                   const QString& command, const CliContext& context,
                                   PlayRequest& request)
{
    const QStringList positional = parser.positionalArguments();
    const bool hasNote = noteOption != nullptr && parser.isSet(*noteOption);
    const QString what = noteOption != nullptr ? QStringLiteral("a PLAYSTRING or --note N")
                                               : QStringLiteral("one PLAYSTRING");
    if (positional.size() > 1 || (positional.isEmpty() && !hasNote))
        return context.usageError(QStringLiteral("%1 takes %2 (see --help)").arg(command, what));
    if (hasNote) {
        // One text beside --note gets through the count check above, so the clash has to be caught
        // here.
        if (!positional.isEmpty())
            return context.usageError(
                QStringLiteral("%1 takes --note N or a PLAYSTRING, not both (see --help)").arg(command));
        constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
        constexpr auto highest = std::numeric_limits<std::int32_t>::max();
        const QString text = parser.value(*noteOption);
        // The bounds are those of the note field, so the cast below loses nothing.
        const auto note = parseInteger(text, lowest, highest);
        // The user's text is filled in last: a %1 typed in it would otherwise be taken as a
        // placeholder by a later arg call.
        if (!note)
            return context.usageError(QStringLiteral("--note takes a whole number from %1 to %2, not \"%3\"")
                                          .arg(lowest)
                                          .arg(highest)
                                          .arg(text));
        request.note = static_cast<std::int32_t>(*note);
        return std::nullopt;
    }
    // "-" alone reads the whole piece from standard input, byte for byte.
    request.playString = positional.first() == QLatin1String("-")
                             ? context.in.readAll().toStdString()
                             : positional.first().toStdString();
    return std::nullopt;
}

} // namespace tonvista::cli
