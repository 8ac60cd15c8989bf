// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/renderedpiece.h"

#include <span>

namespace tonvista::utils {
class FileOutput;
} // namespace tonvista::utils

namespace tonvista::cli {

/// A piece rendered already, played or written as play plays and writes it: `arguments` holds
/// play's --device N, --wav FILE and --mid FILE, and nothing else; `properties` give the device
/// its settings and the WAV file its passes. `alsoCommitted` are outputs of the caller's, written
/// and not yet in place, that go in place with the piece's files, all of them or none (a chord
/// sheet with its MIDI file); played live, they go in place before the piece plays.
[[nodiscard]] int playRenderedPiece(const QStringList& arguments, const midigen::MidiGenProperties& properties,
                                    midigen::RenderedPiece piece, std::span<utils::FileOutput* const> alsoCommitted,
                                    const CliContext& context);

} // namespace tonvista::cli
