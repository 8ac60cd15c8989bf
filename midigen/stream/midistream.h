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
// devices 0 .. N-1 are the writable ALSA sequencer ports (DefaultMidiSystem,
// which the programs install). Tests install a virtual-time system instead.

#include "midigen/core/streamevent.h"

#include <QEvent>
#include <QString>
#include <QStringList>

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

/// Result of every operation; Ok is the only success.
enum class MidiResult {
    Ok = 0,
    BadDeviceId,      ///< no device has this number
    NotAvailable,     ///< the device exists but cannot play now (no SoundFont, no audio output, no sequencer)
    Allocated,        ///< the device already plays a stream and takes no second one
    InvalidHandle,    ///< the stream has been closed
    InvalidParameter, ///< a time division or a buffer the stream cannot play
    Unprepared,       ///< a buffer queued without being prepared on this stream
    StillPlaying,     ///< a buffer is queued: it cannot be queued again or unprepared, the stream not closed
    Failed,           ///< the device reported an error
};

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
/// The operations are virtual so that a test double can refuse them; the devices do not override them.
class MidiStream {
public:
    /// Made by the devices; posts Open to the receiver.
    MidiStream(std::unique_ptr<MidiStreamOutput> output, QObject* receiver);
    /// Closes a stream that is still open, silently (no Close posted): pending playback is removed and
    /// all notes end.
    virtual ~MidiStream();

    MidiStream(const MidiStream&) = delete;
    MidiStream& operator=(const MidiStream&) = delete;

    /// midiStreamProperty(MIDIPROP_SET | MIDIPROP_TIMEDIV): ticks per quarter note, 1 .. 0x7FFF, with the
    /// default tempo of 500,000 us per quarter note (so 50 gives a tick of 10 ms). Applies to buffers
    /// started afterwards. Ok, InvalidParameter (0, above 0x7FFF, or refused by the device),
    /// InvalidHandle. Posts nothing. Until set the division is 96.
    [[nodiscard]] virtual MidiResult setTimeDivision(std::uint32_t ticksPerQuarterNote);

    /// midiOutReset: removes what is scheduled, returns a queued buffer (posts Done for it), releases
    /// the sustain pedal, ends all sounding notes and resets all controllers on the 16 channels. The
    /// stream stays started or stopped as it was. Ok or InvalidHandle.
    [[nodiscard]] virtual MidiResult reset();

    /// midiOutPrepareHeader: Ok (also when already prepared); InvalidParameter for an empty buffer or
    /// one whose length is not a multiple of 12; Failed when the device refuses; InvalidHandle.
    [[nodiscard]] virtual MidiResult prepareHeader(MidiHeader& header);

    /// midiStreamOut: queues the prepared buffer; one buffer at a time. A started stream plays it at
    /// once, a stopped one when restart() is called. Ok, Unprepared, StillPlaying (a buffer is queued),
    /// Failed, InvalidHandle. Done is posted when the buffer has been played or is returned.
    [[nodiscard]] virtual MidiResult queue(MidiHeader& header);

    /// midiStreamRestart: starts the stream; a queued buffer that is not yet playing starts now, its
    /// first event at once, each further one its delta ticks after the one before. Once its
    /// callback-flagged event has been played PositionCallback is posted, once its last event has been
    /// played Done. Ok also when already started; Failed, InvalidHandle.
    [[nodiscard]] virtual MidiResult restart();

    /// midiStreamStop: stops the stream, removes what is scheduled, releases the sustain pedal and ends
    /// all notes; a queued buffer is returned (Done posted). Ok or InvalidHandle.
    [[nodiscard]] virtual MidiResult stop();

    /// midiOutUnprepareHeader: Ok (also when not prepared); StillPlaying while the buffer is queued;
    /// InvalidHandle.
    [[nodiscard]] virtual MidiResult unprepareHeader(MidiHeader& header);

    /// midiStreamClose: ends all notes, releases the device and posts Close. StillPlaying while a
    /// buffer is queued (nothing changes then); InvalidHandle when already closed.
    [[nodiscard]] virtual MidiResult close();

    /// Whether a buffer is queued and not yet returned.
    [[nodiscard]] bool hasQueuedBuffer() const;

private:
    friend class MidiStreamPlayback;
    void positionReached(std::uint64_t pass);
    void passFinished(std::uint64_t pass);
    [[nodiscard]] MidiResult startQueuedBuffer(std::unique_lock<std::mutex>& lock);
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

/// The MIDI system: device count, probe and stream open. One instance serves the process; tests
/// replace it with install().
class MidiSystem {
public:
    virtual ~MidiSystem();

    /// midiOutGetNumDevs: the number N of devices 0 .. N-1 (the ALSA ports present now). Device -1, the
    /// embedded synthesizer, is not counted: it exists beside them.
    [[nodiscard]] virtual int outputDeviceCount() = 0;

    /// midiOutOpen + midiOutClose without a callback: whether a stream could be opened on the device
    /// now. Ok, BadDeviceId or NotAvailable; posts nothing. Waits for the embedded synthesizer to load;
    /// a load that failed is tried again, at most once a second.
    [[nodiscard]] virtual MidiResult probe(int deviceId) = 0;

    /// midiStreamOpen: opens a stream on the device with its notifications posted to receiver (which
    /// must not be null). On Ok, stream holds the open stream and Open has been posted; otherwise
    /// stream is empty and nothing is posted: BadDeviceId, NotAvailable, Allocated (the embedded
    /// synthesizer plays one stream at a time) or InvalidParameter (no receiver). Waits for the
    /// embedded synthesizer to load, as probe() does.
    [[nodiscard]] virtual MidiResult openStream(int deviceId, QObject* receiver,
                                                std::unique_ptr<MidiStream>& stream) = 0;

    /// The device's name for listings: "Embedded synthesizer (FluidSynth, FluidR3_GM.sf2)" for -1,
    /// "client:port name" for an ALSA port; empty for a number without a device.
    [[nodiscard]] virtual QString deviceName(int deviceId) = 0;

    /// deviceName() of the devices 0 .. N-1, from one look at them, so that names and numbers agree.
    [[nodiscard]] virtual QStringList outputDeviceNames();

    /// Why probe(deviceId) fails, or why the last stream opened on the device failed to open when none
    /// has opened on it since, as one sentence naming what to install or set; empty when it plays.
    /// Tries no failed load of the embedded synthesizer again: it says why the last one failed.
    [[nodiscard]] virtual QString unavailableReason(int deviceId) = 0;

    /// Starts loading the embedded synthesizer on a worker thread, if not yet started; returns at once.
    /// Programs call it at start-up so the first request does not wait.
    virtual void startLoading() {}
    /// Whether the embedded synthesizer is still loading, so a request now would wait for it.
    [[nodiscard]] virtual bool isLoading() { return false; }
    /// Starts loading if needed (a failed load again, as probe() does) and waits until the embedded
    /// synthesizer is loaded or has failed.
    virtual void waitUntilLoaded() {}

    /// The system in use: the installed one, else one without any device. Each program's main installs
    /// the system's own (DefaultMidiSystem); tests install theirs.
    [[nodiscard]] static MidiSystem& instance();
    /// Installs a system for the whole process (nullptr returns to the default) and returns the one
    /// installed before (nullptr for the default). The caller keeps ownership.
    static MidiSystem* install(MidiSystem* system);
};

/// Installs a system for its lifetime: `ScopedMidiSystem use(virtualSystem);` in a test.
class ScopedMidiSystem {
public:
    explicit ScopedMidiSystem(MidiSystem& system) : m_previous(MidiSystem::install(&system)) {}
    ~ScopedMidiSystem() { MidiSystem::install(m_previous); }
    ScopedMidiSystem(const ScopedMidiSystem&) = delete;
    ScopedMidiSystem& operator=(const ScopedMidiSystem&) = delete;

private:
    MidiSystem* m_previous;
};

} // namespace tonvista::midigen
