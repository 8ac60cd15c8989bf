// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/frame/clicontext.h"

#include <QString>

#include <vector>

namespace tonvista::midigen {
class MidiOutputs;
}

namespace tonvista::cli {

/// A MIDI output device as the tool names it.
struct OutputDevice {
    int number = -1;
    QString name;
};

/// The devices of `system`: -1, the embedded synthesizer, then the ports 0 .. N-1.
[[nodiscard]] std::vector<OutputDevice> outputDevices(midigen::MidiOutputs& system);

/// The devices in one line: "-1 (NAME), 0 (NAME), ...".
[[nodiscard]] QString outputDeviceSummary(const std::vector<OutputDevice>& devices);

/// tonvista-cli devices
[[nodiscard]] int runDevicesCommand(const QStringList& arguments, const CliContext& context);

} // namespace tonvista::cli
