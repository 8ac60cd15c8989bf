// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"
#include "cli/commands/propsoptions.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/renderedpiece.h"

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
    friend bool operator==(const PlayRequest&, const PlayRequest&) = default;
};

/// A play command's PROPS and what it is asked to play.
struct PlayArguments {
    midigen::MidiGenProperties properties;
    PlayRequest request;
    friend bool operator==(const PlayArguments&, const PlayArguments&) = default;
};

/// The piece of `request` under `properties`, rendered as the component's
/// PlayString or PlayNote renders it, its stream as long as `limit` lets it
/// be; a play string that gives no events gives a piece without events or
/// stream.
[[nodiscard]] midigen::RenderedPiece renderPlayRequest(const PlayRequest& request,
                                                       const midigen::MidiGenProperties& properties,
                                                       midigen::StreamLimit limit = midigen::StreamLimit::OneBuffer);

/// The command line of a command that plays or renders:
/// [PROPS] PLAYSTRING, or with `withNote` [PROPS] (PLAYSTRING | --note N).
/// A PLAYSTRING of "-" is all of standard input.
class PlayCommandLine {
public:
    PlayCommandLine(QString command, bool withNote);

    /// The parser, for the command's own options.
    [[nodiscard]] QCommandLineParser& parser() { return m_parser; }

    /// Parses `arguments` and reads the PROPS given and the request. Fails
    /// when the command is done already: with 0 after printing `help` for
    /// --help, with 2 after reporting a usage error, with 1 after reporting
    /// that standard input could not be read.
    [[nodiscard]] utils::Result<PlayArguments, ExitCode> parse(const QStringList& arguments, const QString& help,
                                                               const CliContext& context);

private:
    [[nodiscard]] utils::Result<PlayRequest, ExitCode> readRequest(const CliContext& context) const;

    QString m_command;
    QCommandLineParser m_parser;
    PropsOptions m_props;
    std::optional<QCommandLineOption> m_noteOption;
};

} // namespace tonvista::cli
