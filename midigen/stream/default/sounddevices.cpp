// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/default/sounddevices.h"

#include "midigen/stream/midioutputs.h"
#include "midigen/stream/midistreamoutput.h"
#include "process/modulelibrary.h"
#include "utils/reasontext.h"

#include <atomic>

namespace tonvista::midigen {

namespace {

// Chooses the sound devices for the process: the installed ones, or else those of the sound
// module, loaded on the first request that needs them. If loading fails, UnavailableSoundDevices
// takes the module's place, so callers always get an object and learn the reason from its results.
// install() changes only the pointer that instance() checks first; a module already loaded stays
// loaded and is used again after install(nullptr).
std::atomic<SoundDevices*> installedDevices{nullptr};

// Where the module cannot be loaded: every request that needs a device fails with why.
class UnavailableSoundDevices final : public SoundDevices, public MidiOutputs {
public:
    explicit UnavailableSoundDevices(utils::Reason reason) : m_reason(std::move(reason)) {}

    // The object is its own MidiOutputs, so sound requests and MIDI requests share one reason.
    MidiOutputs& midiOutputs() override { return *this; }
    utils::Status renderWav(utils::FileOutput& /*output*/, std::span<const std::uint8_t> /*streamBytes*/,
                     std::uint32_t /*passes*/) override
    {
        return utils::Failure{m_reason};
    }
    utils::Result<std::unique_ptr<MidiInputPort>> openMidiInput(const QString& /*name*/) override { return utils::Failure{m_reason}; }
    utils::Result<std::vector<AlsaPort>> midiInputSources() override { return utils::Failure{m_reason}; }
    utils::Status availability() const override { return utils::Failure{m_reason}; }

    int outputDeviceCount() override { return 0; }
    MidiStatus probe(int deviceId) override { return utils::Failure{missing(deviceId)}; }
    utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> openOutput(int deviceId) override
    {
        return utils::Failure{missing(deviceId)};
    }
    QString deviceName(int deviceId) override
    {
        return deviceId == kEmbeddedSynthesizer ? QStringLiteral("Embedded synthesizer (not available)") : QString();
    }
    QStringList outputDeviceNames() override { return {}; }
    utils::Status availability(int /*deviceId*/) override { return utils::Failure{m_reason}; }
    void startLoading() override {}
    bool isLoading() override { return false; }
    void waitUntilLoaded() override {}

private:
    // The synthesizer's number is valid but unusable, hence NotAvailable. Any other number is
    // BadDeviceId, which agrees with an outputDeviceCount() of 0.
    static MidiError missing(int deviceId)
    {
        return deviceId == kEmbeddedSynthesizer ? MidiError::NotAvailable : MidiError::BadDeviceId;
    }

    utils::Reason m_reason;
};

SoundDevices& loadSoundModule()
{
    const process::ModuleEntry module = process::loadModuleEntry(QStringLiteral("libtonvista-sound.so"), kSoundModuleEntry);
    using Entry = SoundDevices* (*)();
    // The cast relies on the entry having exactly the signature of tonvista_sound_devices(). A
    // missing entry and one that returns null both lead to the unavailable devices below.
    if (module.entry != nullptr)
        if (SoundDevices* devices = reinterpret_cast<Entry>(module.entry)())
            return *devices;
    // Static because a reference to it is returned; it is built only when this point is reached.
    static UnavailableSoundDevices unavailable(
        utils::Reason(utils::ReasonCode::SoundModuleMissing, {}, module.whyMissing));
    return unavailable;
}

} // namespace

SoundDevices& SoundDevices::instance()
{
    // Acquire pairs with the exchange in install(): a thread that sees the pointer also sees the
    // object as it was when installed.
    if (SoundDevices* installed = installedDevices.load(std::memory_order_acquire))
        return *installed;
    // Loading runs once, and threads that arrive meanwhile wait for it. A failure is kept too, so
    // the module is not tried again in this process.
    static SoundDevices& loaded = loadSoundModule();
    return loaded;
}

SoundDevices* SoundDevices::install(SoundDevices* devices)
{
    // Swaps and returns the old pointer in one step. ScopedSoundDevices puts it back, so nested
    // scopes have to end in reverse order.
    return installedDevices.exchange(devices, std::memory_order_acq_rel);
}

MidiOutputs& soundMidiOutputs()
{
    return SoundDevices::instance().midiOutputs();
}

} // namespace tonvista::midigen
