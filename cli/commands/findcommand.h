// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <optional>

namespace tonvista::cli {

/// tonvista-cli find [--flats] NOTE...
[[nodiscard]] int runFindCommand(const QStringList& arguments, const CliContext& context);

/// The note number of a NOTE argument: a play-string note name with its
/// octave, read as a play string reads it ("C4" 48, "f#4" 54, "B-3" 46), or a
/// MIDI note number 0..127. Nothing for anything else.
[[nodiscard]] std::optional<int> readNoteArgument(const QString& text);

} // namespace tonvista::cli
