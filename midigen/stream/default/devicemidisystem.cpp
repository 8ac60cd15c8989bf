// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/default/devicemidisystem.h"

#include "midigen/stream/default/mididevices.h"
#include "midigen/stream/default/sounddevices.h"
#include "midigen/stream/midistreamoutput.h"

namespace tonvista::midigen {

// Passes each request on to the MidiDevices that the subclass's devices() returns, asking for it
// anew on every call and keeping no reference. Only openStream() adds work of its own: it wraps
// the opened output in a MidiStream for the receiver. defaultMidiSystem() hands out the one
// SoundMidiSystem, whose devices come from SoundDevices.
int DeviceMidiSystem::outputDeviceCount()
{
    return devices().outputDeviceCount();
}

MidiResult DeviceMidiSystem::probe(int deviceId)
{
    return devices().probe(deviceId);
}

MidiResult DeviceMidiSystem::openStream(int deviceId, QObject* receiver, std::unique_ptr<MidiStream>& stream)
{
    stream.reset();
    // Refused before a device is touched, so that no port is opened and no synthesizer claimed for
    // a stream nobody would receive.
    if (receiver == nullptr)
        return MidiResult::InvalidParameter;
    std::unique_ptr<MidiStreamOutput> output;
    const MidiResult opened = devices().openOutput(deviceId, output);
    // On failure the stream stays null and the device's own result reaches the caller unchanged.
    if (opened == MidiResult::Ok)
        stream = std::make_unique<MidiStream>(std::move(output), receiver);
    return opened;
}

QString DeviceMidiSystem::deviceName(int deviceId)
{
    return devices().deviceName(deviceId);
}

QStringList DeviceMidiSystem::outputDeviceNames()
{
    return devices().outputDeviceNames();
}

QString DeviceMidiSystem::unavailableReason(int deviceId)
{
    return devices().unavailableReason(deviceId);
}

void DeviceMidiSystem::startLoading()
{
    devices().startLoading();
}

bool DeviceMidiSystem::isLoading()
{
    return devices().isLoading();
}

void DeviceMidiSystem::waitUntilLoaded()
{
    devices().waitUntilLoaded();
}

namespace {

class SoundMidiSystem final : public DeviceMidiSystem {
private:
    MidiDevices& devices() override { return SoundDevices::instance().midiDevices(); }
};

} // namespace

MidiSystem& defaultMidiSystem()
{
    static SoundMidiSystem system;
    return system;
}

} // namespace tonvista::midigen
