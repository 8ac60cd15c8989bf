// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/midioutputs.h"

#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace tonvista::midigen {

/// The system's own MIDI outputs: device -1 the embedded synthesizer, 0 .. N-1 the ALSA ports. The
/// sound module's; the programs reach them through soundMidiOutputs() of sounddevices.h, tests and
/// benchmarks that link the sound libraries make their own. The
/// numbers refer to the last listing of the ports, which outputDeviceNames() takes anew (as a menu or
/// the devices command shows them) and the first use takes where none has been: the device found
/// in a listing is the one opened, even when a port has come or gone since.
class DefaultMidiOutputs final : public MidiOutputs {
public:
    [[nodiscard]] int outputDeviceCount() override;
    [[nodiscard]] MidiStatus probe(int deviceId) override;
    [[nodiscard]] utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> openOutput(int deviceId) override;
    [[nodiscard]] QString deviceName(int deviceId) override;
    [[nodiscard]] QStringList outputDeviceNames() override;
    [[nodiscard]] utils::Status availability(int deviceId) override;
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
    utils::Reason m_openError; // and why
};

} // namespace tonvista::midigen
