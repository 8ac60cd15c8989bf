// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/renderedpiece.h"

namespace tonvista::cli {

/// A piece rendered already, played or written as play plays and writes it: `arguments` holds
/// play's --device N, --wav FILE and --mid FILE, and nothing else; `properties` give the device
/// its settings and the WAV file its passes.
[[nodiscard]] int playRenderedPiece(const QStringList& arguments, const midigen::MidiGenProperties& properties,
                                    midigen::RenderedPiece piece, const CliContext& context);

} // namespace tonvista::cli
