// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistream.h"

#include <QString>

#include <mutex>

namespace tonvista::midigen {

/// The system's own MIDI output: device -1 the embedded synthesizer, 0 .. N-1 the ALSA ports.
class DefaultMidiSystem final : public MidiSystem {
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
    std::mutex m_mutex;
    QString m_openFailedPort; // the port whose last stream failed to open, by name
    QString m_openError;      // and why
};

/// The process's DefaultMidiSystem.
[[nodiscard]] MidiSystem& defaultMidiSystem();

} // namespace tonvista::midigen
