// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"
#include "cli/commands/propsoptions.h"
#include "midigen/core/midigenproperties.h"
#include "midigen/core/renderedpiece.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdint>
#include <optional>
#include <string>

namespace tonvista::cli {

/// What a play command is asked to play: a play string, or with --note a
/// single note number.
struct PlayRequest {
    std::string playString;
    std::optional<std::int32_t> note;
};

/// The piece of `request` under `properties`, rendered as the component's
/// PlayString or PlayNote renders it; a play string that gives no events
/// gives a piece without events or stream.
[[nodiscard]] midigen::RenderedPiece renderPlayRequest(const PlayRequest& request,
                                                       const midigen::MidiGenProperties& properties);

/// The command line of a command that plays or renders:
/// [PROPS] PLAYSTRING, or with `withNote` [PROPS] (PLAYSTRING | --note N).
/// A PLAYSTRING of "-" is all of standard input.
class PlayCommandLine {
public:
    PlayCommandLine(QString command, bool withNote);

    /// The parser, for the command's own options.
    [[nodiscard]] QCommandLineParser& parser() { return m_parser; }

    /// Parses `arguments`, writes the PROPS given to `properties` and reads
    /// the request. Returns an exit code when the command is done already: 0
    /// after printing `help` for --help, 2 after reporting a usage error.
    [[nodiscard]] std::optional<int> parse(const QStringList& arguments, const QString& help,
                                           const CliContext& context, midigen::MidiGenProperties& properties,
                                           PlayRequest& request);

private:
    [[nodiscard]] std::optional<int> readRequest(const CliContext& context, PlayRequest& request) const;

    QString m_command;
    QCommandLineParser m_parser;
    PropsOptions m_props;
    std::optional<QCommandLineOption> m_noteOption;
};

} // namespace tonvista::cli
