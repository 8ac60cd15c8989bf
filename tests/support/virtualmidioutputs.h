// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midioutputs.h"

#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace tonvista::midigen {

class VirtualStreamOutput;

/// Operations the virtual device can be told to refuse, to drive every failure path of a caller.
struct VirtualMidiFaults {
    bool probeFails = false;        ///< probe() gives NotAvailable
    bool openFails = false;         ///< openStream() gives NotAvailable
    bool timeDivisionFails = false; ///< setTimeDivision() gives InvalidParameter
    bool prepareFails = false;      ///< prepareHeader() gives Failed
    bool queueFails = false;        ///< queue() gives Failed
    bool restartFails = false;      ///< restart() gives Failed
};

/// One short message as the virtual device received it.
struct RecordedMessage {
    int deviceId = -1;
    std::uint64_t tick = 0;       ///< virtual time at which it was played
    std::uint32_t message = 0;    ///< status | data1 << 8 | data2 << 16

    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

/// A sounding note found by VirtualMidiOutputs::soundingNotes().
struct SoundingNote {
    int deviceId = -1;
    int channel = 0;
    int key = 0;

    friend bool operator==(const SoundingNote&, const SoundingNote&) = default;
};

/// MIDI outputs that play in virtual time: devices -1 .. deviceCount-1, every short message recorded
/// with its tick, the notifications posted exactly as the real devices post them. Time stands still
/// until advance() (Manual: even the events at delta 0 wait for advance(0)), or a started buffer plays
/// through at once while it is started (Instant). A device can be unplugged while streams play on
/// it, as an ALSA port vanishes. Single-threaded: use it on the receivers' thread. The time unit is the stream's tick, whatever its time division.
class VirtualMidiOutputs final : public MidiOutputs {
public:
    enum class Timing { Manual, Instant };

    explicit VirtualMidiOutputs(int deviceCount = 1, Timing timing = Timing::Manual);
    ~VirtualMidiOutputs() override;

    /// The faults in force; change them at any time.
    [[nodiscard]] VirtualMidiFaults& faults() { return m_faults; }
    void setDeviceCount(int deviceCount) { m_deviceCount = deviceCount; }

    /// Makes the device vanish, as a port does whose program ends: what its streams have scheduled
    /// is dropped and the passes they were playing count as finished (Done is posted), their notes
    /// stop sounding, and from then on those streams send nothing and their starts fail. Until
    /// plugIn() the device answers probe() and openStream() with BadDeviceId; the other devices keep
    /// their numbers. A number without a device, or one unplugged already, changes nothing.
    void unplug(int deviceId);
    /// Brings an unplugged device back for new streams; the streams that lost it stay without it.
    void plugIn(int deviceId);

    /// The virtual time in ticks.
    [[nodiscard]] std::uint64_t now() const { return m_now; }
    /// Moves the time on, playing every event that falls due, in time order.
    void advance(std::uint64_t ticks);
    /// Advances until no started buffer is left; returns the ticks advanced.
    std::uint64_t runUntilIdle();
    /// Whether a started buffer has events still to play.
    [[nodiscard]] bool isBusy() const;

    /// Every message played since construction or clearMessages(), in order; stop and reset add the
    /// messages a real port receives (sustain off, all notes off, reset all controllers per channel).
    [[nodiscard]] const std::vector<RecordedMessage>& messages() const { return m_messages; }
    void clearMessages();
    /// Notes switched on and not yet off (by note off, velocity 0 or all notes off, or by their
    /// device being unplugged), from messages().
    [[nodiscard]] std::vector<SoundingNote> soundingNotes() const;
    /// Streams opened and not yet closed or destroyed.
    [[nodiscard]] int openStreamCount() const { return static_cast<int>(m_outputs.size()); }
    /// Streams closed or destroyed since construction.
    [[nodiscard]] int closedStreamCount() const { return m_closedStreams; }
    /// The notes that were still sounding on a stream's device when the stream was closed or destroyed,
    /// over every stream since construction (clearMessages() does not forget them). A stream that
    /// lost its device left nothing sounding there.
    [[nodiscard]] const std::vector<SoundingNote>& notesSoundingAtClose() const { return m_soundingAtClose; }
    /// The time division of the buffer last started on a stream of this system (96 until then).
    [[nodiscard]] std::uint32_t lastTimeDivision() const { return m_lastDivision; }

    [[nodiscard]] int outputDeviceCount() override { return m_deviceCount; }
    [[nodiscard]] MidiStatus probe(int deviceId) override;
    [[nodiscard]] utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> openOutput(int deviceId) override;
    [[nodiscard]] QString deviceName(int deviceId) override;
    [[nodiscard]] utils::Status availability(int deviceId) override;

private:
    friend class VirtualStreamOutput;
    struct Schedule;

    [[nodiscard]] bool exists(int deviceId) const;
    [[nodiscard]] bool isUnplugged(int deviceId) const;
    void record(int deviceId, std::uint32_t message);
    void streamClosed(const VirtualStreamOutput& output);
    void playDue(std::uint64_t until);

    VirtualMidiFaults m_faults;
    Timing m_timing;
    int m_deviceCount;
    std::uint64_t m_now = 0;
    std::vector<RecordedMessage> m_messages;
    std::vector<std::unique_ptr<Schedule>> m_schedules;
    std::vector<VirtualStreamOutput*> m_outputs; // the streams' outputs, open or not yet destroyed
    std::vector<int> m_unplugged;
    // Where a device was unplugged: the number of messages played before, and the device.
    std::vector<std::pair<std::size_t, int>> m_unplugMarks;
    int m_closedStreams = 0;
    std::set<std::tuple<int, int, int>> m_sounding; // device, channel, key of the notes on now
    std::vector<SoundingNote> m_soundingAtClose;
    std::uint32_t m_lastDivision = 96;
};

} // namespace tonvista::midigen
