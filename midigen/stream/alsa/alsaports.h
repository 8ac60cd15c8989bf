// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"

#include <QString>

#include <vector>

namespace tonvista::midigen {

/// An ALSA sequencer port of another program or of hardware.
struct AlsaPort {
    int client = 0;
    int port = 0;
    QString name; ///< "client name:port name"
};

/// The writable ports present now, in client and port order but Midi Through (client 14) last: those
/// others may write to and subscribe to, without the system client, the ports of this process (its
/// streams, its input port) and ports marked inactive.
/// Why the sequencer cannot be used when it cannot be opened.
[[nodiscard]] utils::Result<std::vector<AlsaPort>> listAlsaOutputPorts();

/// The readable ports present now, in the same order: those others may read from and subscribe to
/// (keyboards, sequencers), without the system client, this process's ports and inactive ones; or
/// why the sequencer cannot be used.
[[nodiscard]] utils::Result<std::vector<AlsaPort>> listAlsaInputSources();

/// Keeps alsa-lib's messages off stderr; our callers report failures themselves.
void silenceAlsaLog();

} // namespace tonvista::midigen
