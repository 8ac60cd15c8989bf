// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthscheduler.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/stream/midistreamoutput.h"

#include <fluidsynth.h>

#include <atomic>
#include <limits>

namespace tonvista::midigen {

namespace {

struct EventDeleter {
    void operator()(fluid_event_t* event) const { delete_fluid_event(event); }
};

// Microseconds per sequencer tick.
constexpr std::uint64_t kMicrosecondsPerTick = 1000;

} // namespace

std::uint64_t sequencerTicks(std::uint64_t streamTicks, std::uint32_t division)
{
    // In whole numbers, so that 10 ms of a stream is always 10 ticks; a time beyond 64 bits of
    // microseconds (deltas at their limits) stays at the largest tick.
    const std::uint64_t perQuarter = std::uint64_t{division} * kMicrosecondsPerTick;
    std::uint64_t scaled = 0;
    if (__builtin_mul_overflow(streamTicks, std::uint64_t{kStreamTempoMicroseconds}, &scaled)
        || __builtin_add_overflow(scaled, perQuarter / 2, &scaled))
        return std::numeric_limits<std::uint64_t>::max();
    return scaled / perQuarter;
}

// The events of one sequencer tick, played together by one timer event.
struct SynthScheduler::Group {
    Batch* batch = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
    bool last = false;
};

// One scheduled buffer: its events and groups live until its last group has been played or the
// schedule has been cancelled, since the timer events point at them.
struct SynthScheduler::Batch {
    std::vector<StreamEvent> events;
    std::vector<Group> groups;
    PlaybackSink* sink = nullptr;
    std::uint64_t pass = 0;
    std::atomic<bool> finished{false};
};

SynthScheduler::SynthScheduler(fluid_synth_t* synth) : m_synth(synth)
{
    m_sequencer = new_fluid_sequencer2(0);
    if (m_sequencer == nullptr)
        return;
    fluid_sequencer_set_time_scale(m_sequencer, kSequencerTicksPerSecond);
    m_synthId = fluid_sequencer_register_fluidsynth(m_sequencer, m_synth);
    if (m_synthId < 0)
        return;
    m_clientId = fluid_sequencer_register_client(m_sequencer, "tonvista", &SynthScheduler::clientCallback, this);
}

SynthScheduler::~SynthScheduler()
{
    if (m_sequencer == nullptr)
        return;
    fluid_sequencer_remove_events(m_sequencer, -1, -1, -1);
    if (m_clientId >= 0)
        fluid_sequencer_unregister_client(m_sequencer, m_clientId);
    if (m_synthId >= 0)
        fluid_sequencer_unregister_client(m_sequencer, m_synthId);
    delete_fluid_sequencer(m_sequencer);
}

std::uint64_t SynthScheduler::currentTick() const
{
    return fluid_sequencer_get_tick(m_sequencer);
}

std::optional<std::uint64_t> SynthScheduler::schedule(std::span<const StreamEvent> events,
                                                      std::uint32_t division, std::uint64_t startTick,
                                                      PlaybackSink* sink, std::uint64_t pass)
{
    freeFinishedBatches();
    if (!isValid() || events.empty() || division == 0)
        return std::nullopt;

    auto batch = std::make_unique<Batch>();
    batch->events.assign(events.begin(), events.end());
    batch->sink = sink;
    batch->pass = pass;

    std::vector<std::uint64_t> groupTicks;
    std::uint64_t streamTick = 0;
    for (std::size_t index = 0; index < batch->events.size(); ++index) {
        streamTick += batch->events[index].delta;
        const std::uint64_t tick = startTick + sequencerTicks(streamTick, division);
        if (groupTicks.empty() || tick != groupTicks.back()) {
            groupTicks.push_back(tick);
            batch->groups.push_back({batch.get(), index, 0, false});
        }
        ++batch->groups.back().count;
    }
    batch->groups.back().last = true;

    const std::unique_ptr<fluid_event_t, EventDeleter> event(new_fluid_event());
    if (!event)
        return std::nullopt;
    fluid_event_set_source(event.get(), -1);
    fluid_event_set_dest(event.get(), m_clientId);
    Batch& scheduled = *m_batches.emplace_back(std::move(batch));
    for (std::size_t index = 0; index < scheduled.groups.size(); ++index) {
        fluid_event_timer(event.get(), &scheduled.groups[index]);
        if (fluid_sequencer_send_at(m_sequencer, event.get(), static_cast<unsigned int>(groupTicks[index]), 1)
            != FLUID_OK) {
            cancel();
            return std::nullopt;
        }
    }
    return groupTicks.back();
}

void SynthScheduler::cancel()
{
    // The sequencer runs its callbacks under its own lock, which removing events takes too; once the
    // removal returns nothing of ours runs or is due, and every batch can go.
    fluid_sequencer_remove_events(m_sequencer, -1, m_clientId, -1);
    m_batches.clear();
}

void SynthScheduler::endAllNotes()
{
    for (int channel = 0; channel < static_cast<int>(kChannelCount); ++channel) {
        fluid_synth_cc(m_synth, channel, kSustainPedal, 0);
        fluid_synth_all_notes_off(m_synth, channel);
    }
}

void SynthScheduler::resetControllers()
{
    for (int channel = 0; channel < static_cast<int>(kChannelCount); ++channel)
        fluid_synth_cc(m_synth, channel, kResetAllControllers, 0);
}

// `scheduler` is the client's data, registered as the scheduler itself.
void SynthScheduler::clientCallback(unsigned int /*time*/, fluid_event_t* event, fluid_sequencer_t* /*sequencer*/,
                                    void* scheduler)
{
    if (fluid_event_get_type(event) != FLUID_SEQ_TIMER)
        return;
    const auto* group = static_cast<const Group*>(fluid_event_get_data(event));
    static_cast<SynthScheduler*>(scheduler)->play(*group);
}

// Runs on the render thread, at the 64-frame block of the group's tick.
void SynthScheduler::play(const Group& group)
{
    Batch& batch = *group.batch;
    for (std::size_t index = group.first; index < group.first + group.count; ++index) {
        const StreamEvent& event = batch.events[index];
        if (event.isPlayable())
            playShortMessage(m_synth, event);
        if (event.hasCallback() && batch.sink != nullptr)
            batch.sink->positionReached(batch.pass);
    }
    if (!group.last)
        return;
    if (batch.sink != nullptr)
        batch.sink->passFinished(batch.pass);
    batch.finished.store(true, std::memory_order_release); // the last touch of the batch here
}

void SynthScheduler::freeFinishedBatches()
{
    m_batches.remove_if([](const auto& batch) { return batch->finished.load(std::memory_order_acquire); });
}

void playShortMessage(fluid_synth_t* synth, const StreamEvent& event)
{
    const int channel = event.channel();
    const int data1 = event.data1() & 0x7F;
    const int data2 = event.data2() & 0x7F;
    switch (event.command()) {
    case kNoteOffStatus: fluid_synth_noteoff(synth, channel, data1); break;
    case kNoteOnStatus:
        if (data2 == 0)
            fluid_synth_noteoff(synth, channel, data1);
        else
            fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case kKeyPressureStatus: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case kControlChangeStatus: fluid_synth_cc(synth, channel, data1, data2); break;
    case kProgramChangeStatus: fluid_synth_program_change(synth, channel, data1); break;
    case kChannelPressureStatus: fluid_synth_channel_pressure(synth, channel, data1); break;
    case kPitchBendStatus: fluid_synth_pitch_bend(synth, channel, data1 | data2 << 7); break;
    default: break;
    }
}

} // namespace tonvista::midigen
