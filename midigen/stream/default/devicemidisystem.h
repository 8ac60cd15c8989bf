// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistream.h"

namespace tonvista::midigen {

class MidiDevices;

/// A MidiSystem on MIDI devices: each request goes to devices(), and a stream opened on one of them
/// is made here, around the output the device gives.
class DeviceMidiSystem : public MidiSystem {
public:
    [[nodiscard]] int outputDeviceCount() override;
    [[nodiscard]] MidiResult probe(int deviceId) override;
    [[nodiscard]] MidiResult openStream(int deviceId, QObject* receiver, std::unique_ptr<MidiStream>& stream) override;
    [[nodiscard]] QString deviceName(int deviceId) override;
    [[nodiscard]] QStringList outputDeviceNames() override;
    [[nodiscard]] QString unavailableReason(int deviceId) override;
    void startLoading() override;
    [[nodiscard]] bool isLoading() override;
    void waitUntilLoaded() override;

private:
    /// Reached on each request, not before.
    [[nodiscard]] virtual MidiDevices& devices() = 0;
};

/// The system's own MIDI output (device -1 the embedded synthesizer, 0 .. N-1 the ALSA ports): the MIDI
/// devices of SoundDevices::instance(), reached on the first request, so that installing it loads
/// nothing. What each program's main installs.
[[nodiscard]] MidiSystem& defaultMidiSystem();

} // namespace tonvista::midigen
