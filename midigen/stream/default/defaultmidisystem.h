// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/default/devicemidisystem.h"
#include "midigen/stream/default/mididevices.h"

#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace tonvista::midigen {

/// The system's own MIDI outputs: device -1 the embedded synthesizer, 0 .. N-1 the ALSA ports. The
/// sound module's; the programs reach them through defaultMidiSystem() of devicemidisystem.h. The
/// numbers refer to the last listing of the ports, which outputDeviceNames() takes anew (as a menu or
/// the devices command shows them) and the first use takes where none has been: the device found
/// in a listing is the one opened, even when a port has come or gone since.
class DefaultMidiDevices final : public MidiDevices {
public:
    [[nodiscard]] int outputDeviceCount() override;
    [[nodiscard]] MidiResult probe(int deviceId) override;
    [[nodiscard]] MidiResult openOutput(int deviceId, std::unique_ptr<MidiStreamOutput>& output) override;
    [[nodiscard]] QString deviceName(int deviceId) override;
    [[nodiscard]] QStringList outputDeviceNames() override;
    [[nodiscard]] QString unavailableReason(int deviceId) override;
    void startLoading() override;
    [[nodiscard]] bool isLoading() override;
    void waitUntilLoaded() override;

private:
    [[nodiscard]] utils::Result<std::vector<AlsaPort>> ports();
    [[nodiscard]] utils::Result<std::vector<AlsaPort>> listPorts();
    [[nodiscard]] std::optional<AlsaPort> portOf(int deviceId);

    std::mutex m_mutex;
    std::optional<utils::Result<std::vector<AlsaPort>>> m_listed; // the ports the device numbers refer to
    QString m_openFailedPort; // the port whose last stream failed to open, by name
    QString m_openError;      // and why
};

/// The process's DefaultMidiDevices.
[[nodiscard]] MidiDevices& defaultMidiDevices();

/// DefaultMidiDevices of its own as a MidiSystem, on the linked libraries: for tests and benchmarks.
class DefaultMidiSystem final : public DeviceMidiSystem {
private:
    MidiDevices& devices() override { return m_devices; }
    DefaultMidiDevices m_devices;
};

} // namespace tonvista::midigen
