// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/midioutputs.h"

#include "midigen/stream/midistreamoutput.h"

#include <atomic>

namespace tonvista::midigen {

namespace {

// Hands out the process's MIDI outputs and builds streams on them. A lookup tries the installed
// object, then the source function, then a fallback that has no devices. Both settings are atomic
// pointers, and replacing one gives back its old value so that a caller can restore it.
std::atomic<MidiOutputs*> installedOutputs{nullptr};
std::atomic<MidiOutputs::Source> outputsSource{nullptr};

// What a process without outputs has: no device at all, and a reason that says so.
class NoMidiOutputs final : public MidiOutputs {
public:
    [[nodiscard]] int outputDeviceCount() override { return 0; }
    [[nodiscard]] MidiStatus probe(int /*deviceId*/) override { return utils::Failure{MidiError::BadDeviceId}; }
    [[nodiscard]] utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> openOutput(int /*deviceId*/) override
    {
        return utils::Failure{MidiError::BadDeviceId};
    }
    [[nodiscard]] QString deviceName(int /*deviceId*/) override { return {}; }
    [[nodiscard]] utils::Status availability(int /*deviceId*/) override
    {
        return utils::Failure{utils::Reason(utils::ReasonCode::NoMidiOutput)};
    }
};

} // namespace

MidiOutputs::~MidiOutputs() = default;

utils::Result<std::unique_ptr<MidiStream>, MidiError> MidiOutputs::openStream(int deviceId, QObject* receiver)
{
    // Checked before the device is touched, so a call that must fail opens no output.
    if (receiver == nullptr)
        return utils::Failure{MidiError::InvalidParameter};
    utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> output = openOutput(deviceId);
    if (!output)
        return utils::Failure{output.reason()};
    // The output moves into the stream, whose constructor posts Open; the failure paths above
    // therefore post nothing.
    return std::make_unique<MidiStream>(std::move(output).value(), receiver);
}

QStringList MidiOutputs::outputDeviceNames()
{
    QStringList names;
    const int count = outputDeviceCount();
    for (int device = 0; device < count; ++device)
        names.append(deviceName(device));
    return names;
}

MidiOutputs& MidiOutputs::instance()
{
    if (MidiOutputs* outputs = installedOutputs.load())
        return *outputs;
    // The source is asked on each lookup and its answer is not kept, so a changed source counts
    // from the next call.
    if (const Source source = outputsSource.load())
        return source();
    // Built on first use and kept until the process exits, so the returned reference stays valid.
    static NoMidiOutputs none;
    return none;
}

MidiOutputs* MidiOutputs::install(MidiOutputs* outputs)
{
    // One atomic swap, so no other install can slip in between reading the old pointer and storing
    // the new one.
    return installedOutputs.exchange(outputs);
}

MidiOutputs::Source MidiOutputs::setSource(Source source)
{
    return outputsSource.exchange(source);
}

} // namespace tonvista::midigen
