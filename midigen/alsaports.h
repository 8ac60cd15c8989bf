// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace tonvista::midigen {

/// A writable ALSA sequencer port of another program or of hardware.
struct AlsaPort {
    int client = 0;
    int port = 0;
    QString name; ///< "client name:port name"
};

/// The ports present now, or why the sequencer cannot be used.
struct AlsaPortList {
    std::vector<AlsaPort> ports;
    QString error; ///< set when the sequencer cannot be opened
};

/// The writable ports present now, in client and port order: those others may write to and subscribe
/// to, without the system client. Our own stream ports take no subscriptions and so are not listed.
[[nodiscard]] AlsaPortList listAlsaOutputPorts();

/// Keeps alsa-lib's messages off stderr; our callers report failures themselves.
void silenceAlsaLog();

/// Why the sequencer could not be opened, from the error of snd_seq_open.
[[nodiscard]] QString alsaSequencerError(int error);

} // namespace tonvista::midigen
