// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/playcommandline.h"

#include "cli/frame/commandline.h"
#include "utils/reasontext.h"
#include "utils/wholeinput.h"

#include <utility>

namespace tonvista::cli {

// Turns the arguments of a playing or rendering command into properties and one request, and
// renders that request. A caller constructs PlayCommandLine, adds its own options through
// parser(), then calls parse, and hands the result to renderPlayRequest. The request holds either
// a play string or a note; a note, when present, decides and the string is ignored.
midigen::RenderedPiece renderPlayRequest(const PlayRequest& request,
                                         const midigen::MidiGenProperties& properties, midigen::StreamLimit limit)
{
    if (request.note)
        return midigen::renderPlayNote(*request.note, properties, limit);
    return midigen::renderPlayString(request.playString, properties, limit);
}

// m_props is built from m_parser, so m_parser has to stay declared before it in the class: members
// are constructed in that order.
PlayCommandLine::PlayCommandLine(QString command, bool withNote)
    : m_command(std::move(command)), m_props(m_parser)
{
    if (withNote) {
        m_noteOption.emplace(QStringLiteral("note"), QStringLiteral("Note number."), QStringLiteral("N"));
        m_parser.addOption(*m_noteOption);
    }
}

utils::Result<PlayArguments, ExitCode> PlayCommandLine::parse(const QStringList& arguments, const QString& help,
                                                              const CliContext& context)
{
    // A failure here also covers --help, whose exit code is 0, so the code is passed on as it is.
    if (const auto parsed = parseCommandLine(m_parser, arguments, help, context); !parsed)
        return utils::Failure{parsed.reason()};
    utils::Result<midigen::MidiGenProperties, ExitCode> properties = m_props.read(m_parser, context);
    if (!properties)
        return utils::Failure{properties.reason()};
    // Read last, so that wrong options are reported before the command waits for standard input.
    utils::Result<PlayRequest, ExitCode> request = readRequest(context);
    if (!request)
        return utils::Failure{request.reason()};
    return PlayArguments{std::move(properties).value(), std::move(request).value()};
}

utils::Result<PlayRequest, ExitCode> PlayCommandLine::readRequest(const CliContext& context) const
{
    const QStringList positional = m_parser.positionalArguments();
    // The option exists just for commands built with withNote, so it is tested before it is
    // dereferenced.
    const bool hasNote = m_noteOption && m_parser.isSet(*m_noteOption);
    const QString what = m_noteOption ? QStringLiteral("a PLAYSTRING or --note N")
                                      : QStringLiteral("one PLAYSTRING");
    // Two play strings are refused even with --note; none at all is accepted with --note alone.
    if (positional.size() > 1 || (positional.isEmpty() && !hasNote))
        return endWith(context.usageError(QStringLiteral("%1 takes %2 (see --help)").arg(m_command, what)));
    if (hasNote) {
        // The count test lets one play string through, so "C --note 60" is caught here.
        if (!positional.isEmpty())
            return endWith(context.usageError(
                QStringLiteral("%1 takes --note N or a PLAYSTRING, not both (see --help)").arg(m_command)));
        const auto note = parseIntegerOption(QStringLiteral("note"), m_parser.value(*m_noteOption), context);
        if (!note)
            return utils::Failure{note.reason()};
        return PlayRequest{{}, static_cast<std::int32_t>(*note)};
    }
    // A play string is taken as one argument: "C D" has to be quoted, since C and D apart are two
    // arguments and were refused above.
    if (positional.first() != QLatin1String("-"))
        return PlayRequest{positional.first().toStdString(), std::nullopt};
    // "-" alone reads the whole piece from standard input, byte for byte.
    utils::Result<std::string> input = utils::readWholeInput(context.in);
    if (!input)
        return endWith(context.failure(QStringLiteral("read error: %1").arg(utils::reasonText(input.reason()))));
    return PlayRequest{std::move(input).value(), std::nullopt};
}

} // namespace tonvista::cli
