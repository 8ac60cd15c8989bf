// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/default/linkedsounddevices.h"

#include "midigen/input/alsainputport.h"
#include "midigen/stream/default/defaultmidioutputs.h"
#include "midigen/stream/files/wavrenderer.h"

namespace tonvista::midigen {

namespace {

// Implements the SoundDevices interface directly on the linked ALSA and rendering code.
// linkedSoundDevices() hands out one shared LinkedSoundDevices, whose outputs are a
// DefaultMidiOutputs and whose input ports are AlsaInputPort objects wrapped to fit MidiInputPort.
class LinkedInputPort final : public MidiInputPort {
public:
    // Takes ownership. The port must not be null, since the methods below use it unchecked;
    // openMidiInput() passes only the value of a successful open.
    explicit LinkedInputPort(std::unique_ptr<AlsaInputPort> port) : m_port(std::move(port)) {}

    std::vector<int> pollDescriptors() const override { return m_port->pollDescriptors(); }
    std::vector<MidiInputEvent> readEvents(std::size_t limit) override { return m_port->readEvents(limit); }
    bool hasPendingEvents() const override { return m_port->hasPendingEvents(); }
    utils::Status connectFrom(const AlsaPort& source) override { return m_port->connectFrom(source); }
    void disconnectFrom(const AlsaPort& source) override { m_port->disconnectFrom(source); }
    std::optional<AlsaPort> connectedSource() const override { return m_port->connectedSource(); }

private:
    std::unique_ptr<AlsaInputPort> m_port;
};

class LinkedSoundDevices final : public SoundDevices {
public:
    MidiOutputs& midiOutputs() override { return m_outputs; }

    utils::Status renderWav(utils::FileOutput& output, std::span<const std::uint8_t> streamBytes, std::uint32_t passes) override
    {
        // The namespace is needed: a plain renderWav would find this member, which hides the free
        // function.
        return midigen::renderWav(output, streamBytes, passes);
    }

    utils::Result<std::unique_ptr<MidiInputPort>> openMidiInput(const QString& name) override
    {
        utils::Result<std::unique_ptr<AlsaInputPort>> opened = AlsaInputPort::open(name);
        // The two Result types hold different values, so the failure is built anew with the same
        // reason.
        if (!opened)
            return utils::Failure{opened.reason()};
        return std::unique_ptr<MidiInputPort>(std::make_unique<LinkedInputPort>(std::move(opened).value()));
    }

    utils::Result<std::vector<AlsaPort>> midiInputSources() override { return listAlsaInputSources(); }

private:
    // A single member, so the port numbers from one midiOutputs() call hold for the next.
    DefaultMidiOutputs m_outputs;
};

} // namespace

SoundDevices& linkedSoundDevices()
{
    static LinkedSoundDevices devices;
    return devices;
}

} // namespace tonvista::midigen
