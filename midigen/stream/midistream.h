// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The MIDI stream layer: the operations the tone generator's playback relies on,
// shaped after the Windows MIDI stream API (midiOutGetNumDevs, midiOutOpen,
// midiStreamOpen, midiStreamProperty, midiOutReset, midiOutPrepareHeader,
// midiStreamOut, midiStreamRestart, midiStreamStop, midiOutUnprepareHeader,
// midiStreamClose), with its four notifications posted as QEvents.
//
// Device kEmbeddedSynthesizer (-1) is the embedded synthesizer (FluidSynth),
// devices 0 .. N-1 are the writable ALSA sequencer ports (DefaultMidiOutputs, which
// the programs reach through the sound module). Tests install virtual-time outputs instead.

#include "midigen/core/renderer/streamevent.h"
#include "utils/result.h"

#include <QEvent>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class QObject;

namespace tonvista::midigen {

class MidiStreamOutput;

/// The device number of the embedded synthesizer.
inline constexpr int kEmbeddedSynthesizer = -1;

/// Why a stream operation or an output failed. The codes start at 1, so that the reason a success
/// carries (a value-initialized MidiError) is none of them.
enum class MidiError {
    BadDeviceId = 1,  ///< no device has this number
    NotAvailable,     ///< the device exists but cannot play now (no SoundFont, no audio output, no sequencer)
    Allocated,        ///< the device already plays a stream and takes no second one
    InvalidHandle,    ///< the stream has been closed
    InvalidParameter, ///< a time division or a buffer the stream cannot play
    Unprepared,       ///< a buffer queued without being prepared on this stream
    StillPlaying,     ///< a buffer is queued: it cannot be queued again or unprepared, the stream not closed
    Failed,           ///< the device reported an error
};

/// What a stream operation gives: success, or the MidiError why not.
using MidiStatus = utils::Result<void, MidiError>;

/// The four stream notifications, in the order a played buffer produces them.
enum class MidiNotification {
    Open,             ///< the stream has been opened
    PositionCallback, ///< the event carrying the callback flag has been played
    Done,             ///< the queued buffer has been played completely, or returned by stop or reset
    Close,            ///< the stream has been closed
};

struct MidiHeader;

/// A notification as it reaches the receiver given at open: a posted event of type eventType().
class MidiNotificationEvent : public QEvent {
public:
    MidiNotificationEvent(MidiNotification notification, const MidiHeader* header);

    /// The event type, registered with Qt once per process.
    [[nodiscard]] static QEvent::Type eventType();

    [[nodiscard]] MidiNotification notification() const { return m_notification; }
    /// For Done: the buffer returned to its owner; nullptr for the other notifications.
    [[nodiscard]] const MidiHeader* header() const { return m_header; }

private:
    MidiNotification m_notification;
    const MidiHeader* m_header;
};

/// One buffer of stream events (the MIDIHDR): a view of 12-byte events that the caller owns and keeps
/// unchanged from queue() until its Done notification has been posted.
struct MidiHeader {
    std::span<const std::uint8_t> data;
};

/// An open MIDI stream on one device. Every operation is called on one thread (the receiver's);
/// notifications may be produced on the device's threads and are posted to the receiver in the order
/// they happen, so they are dispatched by the receiver thread's event loop or processEvents().
/// After close() only the destructor may be called; the receiver must outlive the stream's close().
/// The device may refuse an operation before the stream does its part (MidiStreamOutput::admit()).
class MidiStream {
public:
    /// Made by MidiOutputs::openStream() around the device's output; posts Open to the receiver.
    MidiStream(std::unique_ptr<MidiStreamOutput> output, QObject* receiver);
    /// Closes a stream that is still open, silently (no Close posted): pending playback is removed and
    /// all notes end.
    ~MidiStream();

    MidiStream(const MidiStream&) = delete;
    MidiStream& operator=(const MidiStream&) = delete;

    /// midiStreamProperty(MIDIPROP_SET | MIDIPROP_TIMEDIV): ticks per quarter note, 1 .. 0x7FFF, with the
    /// default tempo of 500,000 us per quarter note (so 50 gives a tick of 10 ms). Applies to buffers
    /// started afterwards. Ok, InvalidParameter (0, above 0x7FFF, or refused by the device),
    /// InvalidHandle. Posts nothing. Until set the division is 96.
    [[nodiscard]] MidiStatus setTimeDivision(std::uint32_t ticksPerQuarterNote);

    /// midiOutReset: removes what is scheduled, returns a queued buffer (posts Done for it), releases
    /// the sustain pedal, ends all sounding notes and resets all controllers on the 16 channels. The
    /// stream stays started or stopped as it was. Ok or InvalidHandle.
    [[nodiscard]] MidiStatus reset();

    /// midiOutPrepareHeader: Ok (also when already prepared); InvalidParameter for an empty buffer or
    /// one whose length is not a multiple of 12; Failed when the device refuses; InvalidHandle.
    [[nodiscard]] MidiStatus prepareHeader(MidiHeader& header);

    /// midiStreamOut: queues the prepared buffer; one buffer at a time. A started stream plays it at
    /// once, a stopped one when restart() is called. Ok, Unprepared, StillPlaying (a buffer is queued),
    /// Failed, InvalidHandle. Done is posted when the buffer has been played or is returned.
    [[nodiscard]] MidiStatus queue(MidiHeader& header);

    /// midiStreamRestart: starts the stream; a queued buffer that is not yet playing starts now, its
    /// first event at once, each further one its delta ticks after the one before. Once its
    /// callback-flagged event has been played PositionCallback is posted, once its last event has been
    /// played Done. Ok also when already started; Failed, InvalidHandle.
    [[nodiscard]] MidiStatus restart();

    /// midiStreamStop: stops the stream, removes what is scheduled, releases the sustain pedal and ends
    /// all notes; a queued buffer is returned (Done posted). Ok or InvalidHandle.
    [[nodiscard]] MidiStatus stop();

    /// midiOutUnprepareHeader: Ok (also when not prepared); StillPlaying while the buffer is queued;
    /// InvalidHandle.
    [[nodiscard]] MidiStatus unprepareHeader(MidiHeader& header);

    /// midiStreamClose: ends all notes, releases the device and posts Close. StillPlaying while a
    /// buffer is queued (nothing changes then); InvalidHandle when already closed.
    [[nodiscard]] MidiStatus close();

    /// Whether a buffer is queued and not yet returned.
    [[nodiscard]] bool hasQueuedBuffer() const;

private:
    friend class MidiStreamPlayback;
    void positionReached(std::uint64_t pass);
    void passFinished(std::uint64_t pass);
    [[nodiscard]] MidiStatus startQueuedBuffer(std::unique_lock<std::mutex>& lock);
    void returnQueuedBuffer(std::unique_lock<std::mutex>& lock);
    void post(MidiNotification notification, const MidiHeader* header = nullptr);

    std::unique_ptr<class MidiStreamPlayback> m_playback;
    QObject* m_receiver;
    mutable std::mutex m_mutex; // guards the state below against the device's threads
    std::vector<const MidiHeader*> m_prepared;
    const MidiHeader* m_queued = nullptr;
    std::uint32_t m_division = 96;
    std::uint64_t m_pass = 0; // number of the buffer start whose callbacks count; older ones are ignored
    bool m_started = false;
    bool m_playing = false; // the queued buffer has been handed to the device
    bool m_closed = false;
    // Last, so it goes first: its threads may call back into the members above until it is gone.
    std::unique_ptr<MidiStreamOutput> m_output;
};

} // namespace tonvista::midigen
