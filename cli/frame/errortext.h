// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tonvista::cli {

/// `message` as the tool's error lines hold it: on one line, its control
/// characters (from the input it quotes) shown as \xHH, starting in
/// lower case and without a closing full stop. The sentences that the sound
/// devices and Qt's option parser write for a window or a dialog ("The audio
/// driver ... could not be started.") read so too; a first word that is a
/// name (MIDI, FluidSynth) keeps its capitals.
[[nodiscard]] QString errorText(const QString& message);

} // namespace tonvista::cli
