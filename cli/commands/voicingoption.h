// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/voicing/handvoicing.h"
#include "cli/frame/clicontext.h"
#include "cli/frame/jsonwriter.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace tonvista::cli {

/// --voicing STYLE, as chord and progression take it.
[[nodiscard]] QCommandLineOption voicingCommandLineOption();

/// The style --voicing names, close when it is not given. An unknown value is reported as a
/// usage error and fails with kExitUsage.
[[nodiscard]] utils::Result<chords::VoicingStyle, ExitCode> readVoicing(const QCommandLineParser& parser,
                                                                        const QCommandLineOption& option,
                                                                        const CliContext& context);

/// The help text of --voicing: each style in a line or two, its text starting at `column` as
/// the other options' texts do in the command's help.
[[nodiscard]] QString voicingHelp(int column);

/// "left" and "right": each hand's MIDI notes, ascending.
void writeHands(JsonWriter& json, const chords::HandVoicing& hands);

} // namespace tonvista::cli
