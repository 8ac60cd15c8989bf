// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistream.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QObject;

namespace tonvista::midigen {

struct MidiGenProperties;
class StreamBuffer;

/// The stream playback of one tone generator: its open stream, the stream's headers (one for a
/// piece that fits one buffer, else one a buffer, queued one after another), the flags of the
/// playback state machine and the hidden receiver of the stream's notifications.
///
/// States: idle (no stream, readyForRequest) -> preparing (a request has begun, readyForRequest
/// false) -> open (the Open notification handled, IsPlaying) -> playing (the first event played,
/// readyForRequest again) -> between passes (Done requeues while passes remain) -> finishing (Done
/// with no pass left, or after Stop or a new request) -> closed (the Close notification clears the
/// flags) -> idle. A stream that closes before its first event has played (its device went away)
/// leaves the component ready for requests, as no position notification will come. Everything
/// runs on the component's thread; the waits process pending events, so other handlers, and this
/// component's own requests, can run inside them.
class StreamPlayback {
public:
    /// Playback for `component`, which becomes the parent of the receiver of the notifications.
    /// `buffer` is the component's event buffer, released when a stream is finished, and
    /// `properties` its settings, whose Loops the Open notification takes.
    StreamPlayback(QObject& component, StreamBuffer& buffer, const MidiGenProperties& properties);
    /// How long a wait for a stream's notification may last: a stream opens and closes at once,
    /// and a device that lost its output ends the stream within a few seconds.
    static constexpr std::chrono::milliseconds kWaitBound{5000};

    /// Stops a playing stream and waits until it has closed, at most kWaitBound.
    ~StreamPlayback();

    StreamPlayback(const StreamPlayback&) = delete;
    StreamPlayback& operator=(const StreamPlayback&) = delete;

    [[nodiscard]] bool streamOpen() const { return m_streamOpen; }
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    [[nodiscard]] bool repeatEnabled() const { return m_repeatEnabled; }
    [[nodiscard]] std::uint32_t loopsLeft() const { return m_loopsLeft; }
    [[nodiscard]] bool readyForRequest() const { return m_readyForRequest; }
    [[nodiscard]] std::uint32_t instanceNumber() const { return m_instanceNumber; }

    /// The instance number of the playback that first opened a stream in this process; 0 while none has.
    [[nodiscard]] static std::uint32_t midiOwner();
    /// Forgets the owner, as at the start of a process: for test programs that create many components.
    static void forgetMidiOwner();

    /// A request begins (readyForRequest already checked): refuses later requests until its stream
    /// plays, and cuts off a stream that is still open, waiting until it has closed.
    void beginRequest();

    /// Whether this playback may open a stream: no other one of the process has opened one before.
    [[nodiscard]] bool mayOpenStream() const;

    /// Opens a stream on `deviceId`, sets the time division and queues and starts `bytes` (which must
    /// stay unchanged until the stream is finished): a piece longer than one buffer goes in buffers
    /// of at most kMaxStreamBufferBytes, each queued when the one before is done, every pass. False
    /// when any step fails; the buffer is released then, and a stream that was opened is closed
    /// again with its headers unprepared.
    [[nodiscard]] bool startStream(int deviceId, std::span<const std::uint8_t> bytes);

    /// A request that had begun failed before its stream played: ready for the next one.
    void requestFailed();

    /// Ends playback: no further pass, and a stream that is playing is stopped. Does not wait.
    void Stop();

    /// Acts on one stream notification.
    void HandleMidiMessage(MidiNotification notification);
    /// Called on each position notification, after the playback has acted on it.
    void setPositionListener(std::function<void()> listener) { m_positionListener = std::move(listener); }
    /// Called once a stream has closed, by its Close notification or when it is given up without one.
    void setCloseListener(std::function<void()> listener) { m_closeListener = std::move(listener); }

private:
    /// Handles events until the condition holds; false when it still does not after kWaitBound.
    template <class Condition>
    [[nodiscard]] bool processEventsUntil(Condition condition);
    void waitUntilClosed();
    void queueNextBuffer();
    void repeatPass();
    /// Queues header `header` (restarting the stream when asked); when that fails, ends the stream.
    [[nodiscard]] bool queueOrEnd(std::size_t header, bool restart);
    void releaseBuffer();
    void finishStream();
    void releaseFailedStream();
    void discardStream();

    StreamBuffer& m_buffer;
    const MidiGenProperties& m_properties;
    std::unique_ptr<MidiStream> m_streamHandle;
    std::vector<MidiHeader> m_streamHeaders; // the piece's buffers, in play order
    std::size_t m_queuedHeader = 0;          // the one queued last
    bool m_streamOpen = false;
    bool m_isPlaying = false;
    bool m_repeatEnabled = false;
    std::uint32_t m_loopsLeft = 0;
    bool m_readyForRequest = false;
    bool m_requestInProgress = false; // from beginRequest() until its stream has started or it failed
    std::uint32_t m_instanceNumber = 0;
    std::unique_ptr<QObject> m_notifyWindow;
    std::function<void()> m_positionListener;
    std::function<void()> m_closeListener;
};

} // namespace tonvista::midigen
