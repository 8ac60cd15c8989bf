// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/synth/fluidtypes.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tonvista::midigen {

class PlaybackSink;

/// Sequencer ticks per second: one tick is a millisecond, the unit of the synthesizer's sample clock
/// as the sequencer reads it; a stream's 10 ms tick (50 ticks per quarter note) is exactly 10.
inline constexpr double kSequencerTicksPerSecond = 1000.0;

/// Stream ticks, counted at division ticks per quarter note and 500,000 us per quarter note, as
/// sequencer ticks, rounded to the nearest; exact for every division that divides 500.
[[nodiscard]] std::uint64_t sequencerTicks(std::uint64_t streamTicks, std::uint32_t division);

/// Plays stream events on a FluidSynth synthesizer at their ticks, timed by the synthesizer's own
/// sample clock: a sequencer without system timer, registered with the synthesizer, 1000 ticks per
/// second, so each event is played at the start of the first 64-frame block at or after its tick.
/// The events of one tick are played in buffer order by a client of ours (the sequencer's own queue
/// does not keep the order of events on one tick). The live device and the WAV renderer both play
/// through this class, so a file sounds as live playback does.
class SynthScheduler {
public:
    /// Create it before the synthesizer renders (no audio driver, no file renderer yet) and destroy it
    /// after rendering has ended: the sequencer's client list is not guarded against the render thread.
    explicit SynthScheduler(fluid_synth_t* synth);
    ~SynthScheduler();
    SynthScheduler(const SynthScheduler&) = delete;
    SynthScheduler& operator=(const SynthScheduler&) = delete;

    /// Whether the sequencer and its clients could be set up.
    [[nodiscard]] bool isValid() const { return m_clientId >= 0; }

    /// The sequencer's time: milliseconds of rendered audio, at the start of the last block begun.
    [[nodiscard]] std::uint64_t currentTick() const;
    /// The first tick that no block begun so far has reached: what is scheduled on it plays in the
    /// synthesizer's next block, and what follows keeps its spacing to within one block.
    [[nodiscard]] std::uint64_t nextBlockTick() const { return currentTick() + 1; }

    /// Schedules events to start at startTick (sequencer ticks), their delta ticks counted at division
    /// ticks per quarter note and 500,000 us per quarter note. When sink is given, it hears
    /// positionReached(pass) after each event with the callback flag and passFinished(pass) after the
    /// last event, on the render thread. Returns the tick of the last event, or nothing when the
    /// sequencer refused an event (what was scheduled of it is removed again).
    [[nodiscard]] std::optional<std::uint64_t> schedule(std::span<const StreamEvent> events,
                                                        std::uint32_t division, std::uint64_t startTick,
                                                        PlaybackSink* sink, std::uint64_t pass);

    /// Removes everything scheduled. On return no client callback is running any more.
    void cancel();

    /// Sustain pedal off and all notes off on the 16 channels.
    void endAllNotes();
    /// Reset all controllers on the 16 channels.
    void resetControllers();

private:
    struct Batch;
    struct Group;
    static void clientCallback(unsigned int time, fluid_event_t* event, fluid_sequencer_t* sequencer,
                               void* data);
    void play(const Group& group);
    void freeFinishedBatches();

    fluid_synth_t* m_synth;
    fluid_sequencer_t* m_sequencer = nullptr;
    short m_synthId = -1;
    short m_clientId = -1;
    std::list<std::unique_ptr<Batch>> m_batches; // touched by the caller's thread only
};

/// Plays one short message word on the synthesizer at once.
void playShortMessage(fluid_synth_t* synth, const StreamEvent& event);

} // namespace tonvista::midigen
