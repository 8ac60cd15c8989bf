// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/virtualmidioutputs.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/stream/midistreamoutput.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

namespace tonvista::midigen {

// Simulates MIDI output devices in virtual time: a stream turns its events into a schedule of
// absolute ticks, and moving the clock plays due events into a message log. Streams add their
// schedules to a list shared by the whole system; advancing the clock picks the earliest due
// event, records it and tells that schedule's sink about reached positions and the end of the
// pass. Streams register with the system when built and deregister when destroyed, so the system
// must outlive them. Each recorded message also updates a running set of sounding notes, which is
// consulted when a stream closes.
struct VirtualMidiOutputs::Schedule {
    const void* owner = nullptr;
    int deviceId = -1;
    std::vector<TimedStreamEvent> events; // ticks in virtual time
    std::size_t next = 0;
    PlaybackSink* sink = nullptr;
    std::uint64_t pass = 0;
};

// Holds only a reference to the system and the device number; schedules, clock and log live in the
// system. Copying is deleted because the system keeps this object's address.
class VirtualStreamOutput final : public MidiStreamOutput {
public:
    VirtualStreamOutput(VirtualMidiOutputs& system, int deviceId) : m_system(system), m_deviceId(deviceId)
    {
        m_system.m_outputs.push_back(this);
    }
    ~VirtualStreamOutput() override { m_system.streamClosed(*this); }
    VirtualStreamOutput(const VirtualStreamOutput&) = delete;
    VirtualStreamOutput& operator=(const VirtualStreamOutput&) = delete;

    [[nodiscard]] int deviceId() const { return m_deviceId; }
    [[nodiscard]] bool hasLostDevice() const { return m_deviceLost; }
    /// The device has been unplugged: nothing more reaches it through this stream.
    void loseDevice() { m_deviceLost = true; }

    MidiStatus start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                     std::uint64_t pass) override
    {
        // Checked before anything is stored, so a refused start leaves the last division and the
        // schedules unchanged and the sink uncalled.
        if (m_deviceLost)
            return utils::Failure{MidiError::Failed};
        m_system.m_lastDivision = division;
        auto schedule = std::make_unique<VirtualMidiOutputs::Schedule>();
        schedule->owner = this;
        schedule->deviceId = m_deviceId;
        schedule->sink = &sink;
        schedule->pass = pass;
        for (TimedStreamEvent timed : timedStreamEvents(events)) {
            // Moves the event from pass time to virtual time: with the clock at 480, an event at
            // tick 96 is due at 576.
            timed.tick += m_system.m_now;
            schedule->events.push_back(timed);
        }
        // An empty schedule must not enter the list, since the players index events[next] without
        // a check; the pass ends here instead.
        if (schedule->events.empty()) {
            sink.passFinished(pass);
            return {};
        }
        // Read before the move below, which leaves the local pointer null.
        const std::uint64_t end = schedule->events.back().tick;
        m_system.m_schedules.push_back(std::move(schedule));
        // With instant timing the whole pass plays inside this call, so the sink hears of its end
        // before start() returns. Events of other schedules due by that tick play too.
        if (m_system.m_timing == VirtualMidiOutputs::Timing::Instant)
            m_system.advance(end - m_system.m_now);
        return {};
    }

    void cancel() override
    {
        // Matches by owner rather than by device, so another stream on the same device keeps
        // playing. The sink gets no passFinished for a pass dropped this way.
        std::erase_if(m_system.m_schedules, [this](const auto& schedule) { return schedule->owner == this; });
    }

    void endAllNotes() override
    {
        for (std::uint32_t channel = 0; channel < kChannelCount; ++channel) {
            // The pedal goes up first, because a receiver with the pedal held may keep notes
            // sounding after All Notes Off.
            send(controlChange(channel, kSustainPedal, 0));
            send(controlChange(channel, kAllNotesOff, 0));
        }
    }

    void resetControllers() override
    {
        for (std::uint32_t channel = 0; channel < kChannelCount; ++channel)
            send(controlChange(channel, kResetAllControllers, 0));
    }

    // Refuses the requests the faults name, as a device refuses them, before the stream itself is
    // asked.
    MidiStatus admit(StreamRequest request) override
    {
        struct Refusal {
            StreamRequest request;
            // A pointer to member, so the table can be constant while the flag itself is read from
            // the system's faults on each request; a fault switched on after the stream was opened
            // still takes effect.
            bool VirtualMidiFaults::*fault;
            MidiError error;
        };
        static constexpr Refusal refusals[] = {
            {StreamRequest::SetTimeDivision, &VirtualMidiFaults::timeDivisionFails, MidiError::InvalidParameter},
            {StreamRequest::PrepareHeader, &VirtualMidiFaults::prepareFails, MidiError::Failed},
            {StreamRequest::Queue, &VirtualMidiFaults::queueFails, MidiError::Failed},
            {StreamRequest::Restart, &VirtualMidiFaults::restartFails, MidiError::Failed},
        };
        for (const Refusal& refusal : refusals)
            if (refusal.request == request && m_system.m_faults.*refusal.fault)
                return utils::Failure{refusal.error};
        return {};
    }

private:
    void send(std::uint32_t message)
    {
        // Messages to a lost device vanish without an error and never reach the log.
        if (!m_deviceLost)
            m_system.record(m_deviceId, message);
    }

    VirtualMidiOutputs& m_system;
    int m_deviceId;
    bool m_deviceLost = false;
};

VirtualMidiOutputs::VirtualMidiOutputs(int deviceCount, Timing timing)
    : m_timing(timing), m_deviceCount(deviceCount)
{
}

VirtualMidiOutputs::~VirtualMidiOutputs() = default;

void VirtualMidiOutputs::advance(std::uint64_t ticks)
{
    // Fixed before playing, because playDue() moves m_now itself. From 100, advance(50) with an
    // event at 120 leaves the clock at 120, and the last line then brings it to 150.
    const std::uint64_t until = m_now + ticks;
    playDue(until);
    m_now = until;
}

// Jumps from one due tick to the next until no schedule is left, and returns the virtual ticks
// that took.
std::uint64_t VirtualMidiOutputs::runUntilIdle()
{
    const std::uint64_t start = m_now;
    while (isBusy()) {
        std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
        for (const auto& schedule : m_schedules)
            next = std::min(next, schedule->events[schedule->next].tick);
        advance(next - m_now);
    }
    return m_now - start;
}

bool VirtualMidiOutputs::isBusy() const
{
    return !m_schedules.empty();
}

// Plays the due events one at a time, earliest first; between streams with events on the same tick,
// the stream started first plays first. A sink call can only post, so the schedules stay put.
void VirtualMidiOutputs::playDue(std::uint64_t until)
{
    for (;;) {
        Schedule* earliest = nullptr;
        for (const auto& schedule : m_schedules) {
            const std::uint64_t tick = schedule->events[schedule->next].tick;
            // The strict comparison keeps the first schedule found on a tie, and the list is in
            // start order.
            if (tick <= until && (earliest == nullptr || tick < earliest->events[earliest->next].tick))
                earliest = schedule.get();
        }
        if (earliest == nullptr)
            return;
        // Copied, as are the sink reference and the pass below, because the schedule may be erased
        // before they are used.
        const TimedStreamEvent timed = earliest->events[earliest->next];
        m_now = std::max(m_now, timed.tick);
        if (timed.event.isPlayable())
            record(earliest->deviceId, timed.event.shortMessage());
        ++earliest->next;
        PlaybackSink& sink = *earliest->sink;
        const std::uint64_t pass = earliest->pass;
        const bool last = earliest->next == earliest->events.size();
        // Erased before the sink is called, so a finished schedule no longer counts in isBusy()
        // and next never stays at the end of a listed schedule.
        if (last)
            std::erase_if(m_schedules, [earliest](const auto& schedule) { return schedule.get() == earliest; });
        if (timed.event.hasCallback())
            sink.positionReached(pass);
        if (last)
            sink.passFinished(pass);
    }
}

namespace {

using NoteKey = std::tuple<int, int, int>; // device, channel, key

void forgetNotesOf(std::set<NoteKey>& sounding, int deviceId, std::optional<int> channel = std::nullopt)
{
    std::erase_if(sounding, [&](const NoteKey& note) {
        return std::get<0>(note) == deviceId && (!channel || std::get<1>(note) == *channel);
    });
}

// Applies one played message to the set of sounding notes.
void followNotes(std::set<NoteKey>& sounding, const RecordedMessage& recorded)
{
    const StreamEvent event{0, 0, recorded.message};
    const int channel = event.channel();
    const int key = event.data1() & 0x7F;
    const std::uint8_t command = event.command();
    // A Note On with velocity 0 means Note Off, so it falls through to the erase. The set holds a
    // key once: two Note Ons for key 60 are ended by a single Note Off.
    if (command == kNoteOnStatus && (event.data2() & 0x7F) > 0)
        sounding.insert({recorded.deviceId, channel, key});
    else if (command == kNoteOffStatus || command == kNoteOnStatus)
        sounding.erase({recorded.deviceId, channel, key});
    else if (command == kControlChangeStatus && (key == kAllNotesOff || key == kAllSoundOff))
        forgetNotesOf(sounding, recorded.deviceId, channel);
}

} // namespace

// Replays the log from its start instead of reading m_sounding, so after clearMessages() it knows
// only of notes played since.
std::vector<SoundingNote> VirtualMidiOutputs::soundingNotes() const
{
    std::set<NoteKey> sounding;
    std::size_t mark = 0;
    // A mark holds the log's length at the unplugging: with 3 messages logged, the device's notes
    // are forgotten before message 3 is followed.
    const auto unplugBefore = [&](std::size_t index) {
        for (; mark < m_unplugMarks.size() && m_unplugMarks[mark].first <= index; ++mark)
            forgetNotesOf(sounding, m_unplugMarks[mark].second);
    };
    for (std::size_t index = 0; index < m_messages.size(); ++index) {
        unplugBefore(index);
        followNotes(sounding, m_messages[index]);
    }
    // Applies unplugs that came after the last message.
    unplugBefore(m_messages.size());
    std::vector<SoundingNote> notes;
    for (const auto& [deviceId, channel, key] : sounding)
        notes.push_back({deviceId, channel, key});
    return notes;
}

void VirtualMidiOutputs::unplug(int deviceId)
{
    if (!exists(deviceId) || isUnplugged(deviceId))
        return;
    m_unplugged.push_back(deviceId);
    m_unplugMarks.emplace_back(m_messages.size(), deviceId);
    forgetNotesOf(m_sounding, deviceId);
    for (VirtualStreamOutput* output : m_outputs) {
        if (output->deviceId() == deviceId)
            output->loseDevice();
    }
    // Collected first and called last, so the sinks are told only once the schedules are gone.
    std::vector<std::pair<PlaybackSink*, std::uint64_t>> finished;
    for (const auto& schedule : m_schedules) {
        if (schedule->deviceId == deviceId)
            finished.emplace_back(schedule->sink, schedule->pass);
    }
    std::erase_if(m_schedules, [deviceId](const auto& schedule) { return schedule->deviceId == deviceId; });
    for (const auto& [sink, pass] : finished)
        sink->passFinished(pass);
}

void VirtualMidiOutputs::plugIn(int deviceId)
{
    // Streams that were open at the unplugging stay lost; only a newly opened one reaches the
    // device again.
    std::erase(m_unplugged, deviceId);
}

void VirtualMidiOutputs::clearMessages()
{
    m_messages.clear();
    // Marks are positions in the log, so they must go with it. m_sounding stays, and notes begun
    // earlier still count when a stream closes.
    m_unplugMarks.clear();
}

MidiStatus VirtualMidiOutputs::probe(int deviceId)
{
    if (!exists(deviceId) || isUnplugged(deviceId))
        return utils::Failure{MidiError::BadDeviceId};
    if (m_faults.probeFails)
        return utils::Failure{MidiError::NotAvailable};
    return {};
}

utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> VirtualMidiOutputs::openOutput(int deviceId)
{
    if (!exists(deviceId) || isUnplugged(deviceId))
        return utils::Failure{MidiError::BadDeviceId};
    if (m_faults.openFails)
        return utils::Failure{MidiError::NotAvailable};
    return std::unique_ptr<MidiStreamOutput>(std::make_unique<VirtualStreamOutput>(*this, deviceId));
}

QString VirtualMidiOutputs::deviceName(int deviceId)
{
    if (!exists(deviceId) || isUnplugged(deviceId))
        return {};
    if (deviceId == kEmbeddedSynthesizer)
        return QStringLiteral("Virtual synthesizer");
    return QStringLiteral("Virtual port %1").arg(deviceId);
}

namespace {

// The virtual device's own words, as a device library would give them.
utils::Failure<utils::Reason> deviceSays(const QString& words)
{
    return {utils::Reason(utils::ReasonCode::LibraryError, {words.toStdString()})};
}

} // namespace

utils::Status VirtualMidiOutputs::availability(int deviceId)
{
    if (!exists(deviceId))
        return deviceSays(QStringLiteral("There is no MIDI output device %1.").arg(deviceId));
    if (isUnplugged(deviceId))
        return deviceSays(QStringLiteral("The virtual MIDI device %1 has been unplugged.").arg(deviceId));
    if (m_faults.probeFails)
        return deviceSays(QStringLiteral("The virtual MIDI device has been told to fail."));
    if (m_faults.openFails)
        return deviceSays(QStringLiteral("The virtual MIDI device has been told to fail to open a stream."));
    return {};
}

bool VirtualMidiOutputs::exists(int deviceId) const
{
    // Device -1 is valid besides the counted ones: a count of 2 admits -1, 0 and 1.
    return deviceId >= -1 && deviceId < m_deviceCount;
}

bool VirtualMidiOutputs::isUnplugged(int deviceId) const
{
    return std::ranges::find(m_unplugged, deviceId) != m_unplugged.end();
}

void VirtualMidiOutputs::record(int deviceId, std::uint32_t message)
{
    m_messages.push_back({deviceId, m_now, message});
    followNotes(m_sounding, m_messages.back());
}

void VirtualMidiOutputs::streamClosed(const VirtualStreamOutput& output)
{
    std::erase(m_outputs, &output);
    ++m_closedStreams;
    // Comes after the deregistration and the count, which apply to lost streams as well.
    if (output.hasLostDevice())
        return; // the notes it played ended with the device
    for (const auto& [device, channel, key] : m_sounding)
        if (device == output.deviceId())
            m_soundingAtClose.push_back({device, channel, key});
}

} // namespace tonvista::midigen
