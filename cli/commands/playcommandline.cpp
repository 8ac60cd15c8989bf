// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/playcommandline.h"

#include "cli/frame/commandline.h"
#include "utils/reasontext.h"
#include "utils/wholeinput.h"

#include <utility>

namespace tonvista::cli {

midigen::RenderedPiece renderPlayRequest(const PlayRequest& request,
                                         const midigen::MidiGenProperties& properties)
{
    if (request.note)
        return midigen::renderPlayNote(*request.note, properties);
    return midigen::renderPlayString(request.playString, properties);
}

PlayCommandLine::PlayCommandLine(QString command, bool withNote)
    : m_command(std::move(command)), m_props(m_parser)
{
    if (withNote) {
        m_noteOption.emplace(QStringLiteral("note"), QStringLiteral("Note number."), QStringLiteral("N"));
        m_parser.addOption(*m_noteOption);
    }
}

std::optional<int> PlayCommandLine::parse(const QStringList& arguments, const QString& help,
                                          const CliContext& context, midigen::MidiGenProperties& properties,
                                          PlayRequest& request)
{
    if (const auto done = parseCommandLine(m_parser, arguments, help, context))
        return done;
    if (const auto failed = m_props.apply(m_parser, properties, context))
        return failed;
    return readRequest(context, request);
}

std::optional<int> PlayCommandLine::readRequest(const CliContext& context, PlayRequest& request) const
{
    const QStringList positional = m_parser.positionalArguments();
    const bool hasNote = m_noteOption && m_parser.isSet(*m_noteOption);
    const QString what = m_noteOption ? QStringLiteral("a PLAYSTRING or --note N")
                                      : QStringLiteral("one PLAYSTRING");
    if (positional.size() > 1 || (positional.isEmpty() && !hasNote))
        return context.usageError(QStringLiteral("%1 takes %2 (see --help)").arg(m_command, what));
    if (hasNote) {
        if (!positional.isEmpty())
            return context.usageError(
                QStringLiteral("%1 takes --note N or a PLAYSTRING, not both (see --help)").arg(m_command));
        const auto note = parseIntegerOption(QStringLiteral("note"), m_parser.value(*m_noteOption), context);
        if (!note)
            return kExitUsage;
        request.note = static_cast<std::int32_t>(*note);
        return std::nullopt;
    }
    if (positional.first() != QLatin1String("-")) {
        request.playString = positional.first().toStdString();
        return std::nullopt;
    }
    // "-" alone reads the whole piece from standard input, byte for byte.
    utils::Result<std::string> input = utils::readWholeInput(context.in);
    if (!input)
        return context.failure(QStringLiteral("read error: %1").arg(utils::reasonText(input.reason())));
    request.playString = std::move(input).value();
    return std::nullopt;
}

} // namespace tonvista::cli
