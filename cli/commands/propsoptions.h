// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"
#include "midigen/core/properties/midigenproperties.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <vector>

namespace tonvista::cli {

/// The PROPS options of the play commands (--volume, --pan, ... --loops),
/// each stored with the limiting that the tone generator's property writers
/// use, so a value is limited exactly as the component limits it.
class PropsOptions {
public:
    /// Adds the options to `parser`.
    explicit PropsOptions(QCommandLineParser& parser);

    /// The default properties with every option given written to them. Fails
    /// with kExitUsage, after reporting it, for a value that is not a number
    /// the option accepts.
    [[nodiscard]] utils::Result<midigen::MidiGenProperties, ExitCode> read(const QCommandLineParser& parser,
                                                                         const CliContext& context) const;

    /// The options' part of a command's help text.
    [[nodiscard]] static QString help();

private:
    std::vector<QCommandLineOption> m_options;
};

} // namespace tonvista::cli
