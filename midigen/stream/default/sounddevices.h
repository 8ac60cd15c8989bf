// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/input/heldnotes.h"
#include "midigen/stream/alsa/alsaports.h"
#include "utils/result.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tonvista::utils {
class FileOutput;
}

namespace tonvista::midigen {

class MidiOutputs;

/// An input port on the ALSA sequencer that keyboards connect to; AlsaInputPort's operations.
class MidiInputPort {
public:
    virtual ~MidiInputPort() = default;
    [[nodiscard]] virtual std::vector<int> pollDescriptors() const = 0;
    [[nodiscard]] virtual std::vector<MidiInputEvent> readEvents(std::size_t limit = 1024) = 0;
    [[nodiscard]] virtual bool hasPendingEvents() const = 0;
    [[nodiscard]] virtual utils::Status connectFrom(const AlsaPort& source) = 0;
    virtual void disconnectFrom(const AlsaPort& source) = 0;
    [[nodiscard]] virtual std::optional<AlsaPort> connectedSource() const = 0;
};

/// Everything the programs do with the sound libraries (FluidSynth, ALSA, libsndfile). The programs
/// reach it through the sound module, loaded on first use, so that what only computes never loads
/// them; tests link the libraries and install linkedSoundDevices().
class SoundDevices {
public:
    virtual ~SoundDevices() = default;

    /// The MIDI outputs: -1 the embedded synthesizer, 0 .. N-1 the ALSA ports.
    [[nodiscard]] virtual MidiOutputs& midiOutputs() = 0;
    /// renderWav() of midigen/stream/files/wavrenderer.h, on the system's SoundFont: into the
    /// output's staging file, which the caller puts in place.
    [[nodiscard]] virtual utils::Status renderWav(utils::FileOutput& output, std::span<const std::uint8_t> streamBytes,
                                           std::uint32_t passes) = 0;
    /// An input port called name, or why there is none.
    [[nodiscard]] virtual utils::Result<std::unique_ptr<MidiInputPort>> openMidiInput(const QString& name) = 0;
    /// The readable ports that an input port can connect to, or why there are none.
    [[nodiscard]] virtual utils::Result<std::vector<AlsaPort>> midiInputSources() = 0;
    /// Whether there are devices at all: ok, or why not (the sound module could not be loaded).
    [[nodiscard]] virtual utils::Status availability() const { return {}; }

    /// The installed devices, else the sound module's, loaded on the first call (from any thread);
    /// where the module cannot be loaded, devices that say why for every request.
    [[nodiscard]] static SoundDevices& instance();
    /// Installs devices for the whole process (nullptr returns to the module's) and returns those
    /// installed before. The caller keeps ownership.
    static SoundDevices* install(SoundDevices* devices);
};

/// Installs devices for its lifetime.
class ScopedSoundDevices {
public:
    explicit ScopedSoundDevices(SoundDevices& devices) : m_previous(SoundDevices::install(&devices)) {}
    ~ScopedSoundDevices() { SoundDevices::install(m_previous); }
    ScopedSoundDevices(const ScopedSoundDevices&) = delete;
    ScopedSoundDevices& operator=(const ScopedSoundDevices&) = delete;

private:
    SoundDevices* m_previous;
};

/// The MIDI outputs of SoundDevices::instance(), reached on each call, so that setting it as the
/// source of MidiOutputs::instance() loads nothing: what each program's main sets.
[[nodiscard]] MidiOutputs& soundMidiOutputs();

/// The name of the sound module's one entry point: `SoundDevices* tonvista_sound_devices()`.
inline constexpr char kSoundModuleEntry[] = "tonvista_sound_devices";

} // namespace tonvista::midigen
