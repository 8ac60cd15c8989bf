// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/frame/commandline.h"

#include "cli/frame/errortext.h"

namespace tonvista::cli {

// Turns a command's arguments into parsed options or an exit code, and option texts into
// range-checked integers. parseCommandLine() adds the help option itself, so the command's own
// options must be on the parser before the call. parseIntegerOption() leaves the reading to
// parseInteger() and only adds the error line.
utils::Result<void, ExitCode> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                               const QString& help, const CliContext& context)
{
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    parser.addOption(helpOption);
    // Option values may be negative numbers: "--invert -1" takes "-1" as the value.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QCommandLineParser expects the program name first.
    QStringList argv = arguments;
    argv.prepend(QStringLiteral("tonvista-cli"));
    // parse() reports back instead of ending the process as process() would. It comes before the
    // help check, so an unknown option beside --help is still a usage error. errorText() drops the
    // closing full stop here, before the hint is appended.
    if (!parser.parse(argv))
        return endWith(context.usageError(errorText(parser.errorText()) + QStringLiteral(" (see --help)")));
    if (parser.isSet(helpOption)) {
        context.print(help);
        return endWith(kExitOk);
    }
    return {};
}

std::optional<std::int64_t> parseInteger(const QString& text, std::int64_t min, std::int64_t max)
{
    // toLongLong() skips white space around a number, so " 5" is refused here.
    if (text.isEmpty() || text.trimmed() != text)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    // A number too large for 64 bits clears ok, so it is refused even when max is the largest
    // value. Both bounds are themselves accepted.
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

utils::Result<std::int64_t, ExitCode> parseIntegerOption(const QString& name, const QString& text,
                                                         const CliContext& context, std::int64_t min,
                                                         std::int64_t max)
{
    const std::optional<std::int64_t> value = parseInteger(text, min, max);
    if (!value) {
        // The user's text is filled in last, so a "%1" inside it is not taken for a place marker.
        context.error(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"").arg(name).arg(min).arg(max).arg(text));
        return endWith(kExitUsage);
    }
    return *value;
}

} // namespace tonvista::cli
