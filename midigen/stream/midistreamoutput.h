// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/midistream.h"

#include <cstdint>
#include <span>

namespace tonvista::midigen {

/// Hears how far a started buffer has played; the device calls it from any of its threads.
class PlaybackSink {
public:
    /// After the event with the callback flag has been played.
    virtual void positionReached(std::uint64_t pass) = 0;
    /// After the last event of the buffer has been played, or when the device went away meanwhile.
    virtual void passFinished(std::uint64_t pass) = 0;

protected:
    ~PlaybackSink() = default;
};

/// The stream operations that ask the device before the stream does its own part.
enum class StreamRequest { SetTimeDivision, PrepareHeader, Queue, Restart };

/// What a device does for an open MidiStream; MidiStream keeps the state and posts the notifications.
class MidiStreamOutput {
public:
    virtual ~MidiStreamOutput() = default;

    /// Plays events from now on, each its delta ticks after the one before, at the given ticks per
    /// quarter note and 500,000 us per quarter note. Calls the sink with pass after each event with
    /// the callback flag and after the last event. Ok, or Failed when nothing could be scheduled (as
    /// after the device has gone away: a stream never gets it back).
    [[nodiscard]] virtual MidiStatus start(std::span<const StreamEvent> events, std::uint32_t division,
                                           PlaybackSink& sink, std::uint64_t pass) = 0;

    /// Removes what start() scheduled. A sink call for an earlier pass that was already under way may
    /// still arrive after it returns; the sink tells it by its pass and ignores it.
    virtual void cancel() = 0;

    /// Releases the sustain pedal and ends all notes on the 16 channels.
    virtual void endAllNotes() = 0;

    /// Resets all controllers on the 16 channels.
    virtual void resetControllers() = 0;

    /// Whether the device takes the request, asked first, whatever state the stream is in: the
    /// devices take every one; a test device refuses some to drive its caller's failure paths.
    [[nodiscard]] virtual MidiStatus admit(StreamRequest /*request*/) { return {}; }
};

} // namespace tonvista::midigen
