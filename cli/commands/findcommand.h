// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <optional>

namespace tonvista::cli {

/// tonvista-cli find [--flats] NOTE...
[[nodiscard]] int runFindCommand(const QStringList& arguments, const CliContext& context);

/// The note number of a NOTE argument: a note name with its octave in
/// scientific pitch ("C4" 60, middle C; "f#4" 66; "Bb3" and "B-3" 58; "Cb4" 59),
/// or a MIDI note number 0..127. Nothing for anything else.
[[nodiscard]] std::optional<int> readNoteArgument(const QString& text);

} // namespace tonvista::cli
