// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistream.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tonvista::midigen {

class MidiStreamOutput;

/// The system's MIDI outputs as the sound module has them: MidiSystem's operations, with what plays a
/// stream in place of the stream, which the program around them makes (its notifications are the
/// program's own events).
class MidiDevices {
public:
    virtual ~MidiDevices() = default;

    [[nodiscard]] virtual int outputDeviceCount() = 0;
    [[nodiscard]] virtual MidiResult probe(int deviceId) = 0;
    /// MidiSystem::openStream() for the output only: Ok with output set, or BadDeviceId, NotAvailable
    /// or Allocated with output empty.
    [[nodiscard]] virtual MidiResult openOutput(int deviceId, std::unique_ptr<MidiStreamOutput>& output) = 0;
    [[nodiscard]] virtual QString deviceName(int deviceId) = 0;
    [[nodiscard]] virtual QStringList outputDeviceNames() = 0;
    [[nodiscard]] virtual QString unavailableReason(int deviceId) = 0;
    virtual void startLoading() = 0;
    [[nodiscard]] virtual bool isLoading() = 0;
    virtual void waitUntilLoaded() = 0;
};

} // namespace tonvista::midigen
