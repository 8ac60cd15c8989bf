// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/streamplayback.h"

#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/queuedbuffers.h"
#include "midigen/core/renderer/streambuffer.h"
#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/midioutputs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace tonvista::midigen {

namespace {

std::atomic<std::uint32_t> g_nextInstanceNumber{1};
std::atomic<std::uint32_t> g_midiOwner{0};

// The hidden receiver of a playback's stream notifications, a child of the component.
class NotifyWindow final : public QObject {
public:
    NotifyWindow(QObject& component, StreamPlayback& playback) : QObject(&component), m_playback(playback) {}

    bool event(QEvent* event) override
    {
        if (event->type() != MidiNotificationEvent::eventType())
            return QObject::event(event);
        m_playback.HandleMidiMessage(static_cast<const MidiNotificationEvent*>(event)->notification());
        return true;
    }

private:
    StreamPlayback& m_playback;
};

} // namespace

StreamPlayback::StreamPlayback(QObject& component, StreamBuffer& buffer, const MidiGenProperties& properties)
    : m_buffer(buffer)
    , m_properties(properties)
    , m_instanceNumber(g_nextInstanceNumber.fetch_add(1))
    , m_notifyWindow(std::make_unique<NotifyWindow>(component, *this))
{
    m_readyForRequest = true;
}

StreamPlayback::~StreamPlayback()
{
    Stop();
    waitUntilClosed();
    m_streamHandle.reset();
}

std::uint32_t StreamPlayback::midiOwner() { return g_midiOwner.load(); }

void StreamPlayback::forgetMidiOwner() { g_midiOwner.store(0); }

// The notifications come as posted events; waiting for more sleeps until the next one is posted, or
// until the guard's timer wakes the loop when the bound has passed.
template <class Condition>
bool StreamPlayback::processEventsUntil(Condition condition)
{
    if (condition())
        return true;
    const QDeadlineTimer deadline(kWaitBound);
    QTimer guard;
    guard.setSingleShot(true);
    guard.setTimerType(Qt::PreciseTimer);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // A timer may fire a little before the deadline; then it is set again for what is left.
        if (!guard.isActive())
            guard.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A stream that does not close within the bound (its device no longer answers) is closed without
// its notifications, so no wait of the component lasts for ever.
void StreamPlayback::waitUntilClosed()
{
    if (!processEventsUntil([this] { return !m_streamOpen; }))
        discardStream();
}

void StreamPlayback::beginRequest()
{
    m_readyForRequest = false;
    m_requestInProgress = true;
    m_repeatEnabled = false;
    if (!m_streamOpen)
        return;
    // The Done that the stop returns finishes and closes the stream.
    if (m_streamHandle)
        (void)m_streamHandle->stop();
    waitUntilClosed();
}

bool StreamPlayback::mayOpenStream() const
{
    const std::uint32_t owner = g_midiOwner.load();
    return owner == 0 || owner == m_instanceNumber;
}

bool StreamPlayback::startStream(int deviceId, std::span<const std::uint8_t> bytes)
{
    waitUntilClosed();
    m_streamHandle.reset();
    utils::Result<std::unique_ptr<MidiStream>, MidiError> opened =
        MidiOutputs::instance().openStream(deviceId, m_notifyWindow.get());
    if (!opened) {
        releaseBuffer(); // no stream will play it
        return false;
    }
    m_streamHandle = std::move(opened).value();
    if (!processEventsUntil([this] { return m_streamOpen; })) {
        discardStream();
        releaseBuffer();
        return false;
    }
    g_midiOwner.store(m_instanceNumber);
    (void)m_streamHandle->reset();
    m_streamHeaders.clear();
    for (const std::span<const std::uint8_t> buffer : queuedBuffers(bytes))
        m_streamHeaders.push_back(MidiHeader{buffer});
    m_queuedHeader = 0;
    bool started = !m_streamHeaders.empty() && m_streamHandle->setTimeDivision(kStreamTimeDivision).ok();
    for (MidiHeader& header : m_streamHeaders)
        started = started && m_streamHandle->prepareHeader(header).ok();
    started = started && m_streamHandle->queue(m_streamHeaders.front()).ok() && m_streamHandle->restart().ok();
    if (!started)
        releaseFailedStream();
    else
        m_requestInProgress = false;
    return started;
}

void StreamPlayback::requestFailed()
{
    m_readyForRequest = true;
    m_requestInProgress = false;
}

void StreamPlayback::Stop()
{
    m_repeatEnabled = false;
    if (m_streamOpen && m_readyForRequest && m_streamHandle)
        (void)m_streamHandle->stop();
}

void StreamPlayback::HandleMidiMessage(MidiNotification notification)
{
    switch (notification) {
    case MidiNotification::Open:
        m_streamOpen = true;
        m_isPlaying = true;
        m_repeatEnabled = true;
        m_loopsLeft = m_properties.loops;
        break;
    case MidiNotification::PositionCallback:
        // A pass of the old stream can report its first event while a new request waits for that
        // stream to close; the way opens only once the new request has started or failed.
        if (!m_requestInProgress)
            m_readyForRequest = true;
        if (m_positionListener)
            m_positionListener();
        break;
    case MidiNotification::Done:
        if (m_repeatEnabled && m_queuedHeader + 1 < m_streamHeaders.size())
            queueNextBuffer();
        else if (m_repeatEnabled && (m_loopsLeft == 0 || m_loopsLeft > 1))
            repeatPass();
        else
            finishStream();
        break;
    case MidiNotification::Close:
        m_streamOpen = false;
        m_isPlaying = false;
        m_repeatEnabled = false;
        m_streamHandle.reset();
        // A stream can end before its first event has played, when its device vanishes; no
        // position notification will come then, and without this every later request is refused.
        if (!m_requestInProgress)
            m_readyForRequest = true;
        if (m_closeListener)
            m_closeListener();
        break;
    }
}

// The stream is started, so the next buffer of the pass plays as soon as it is queued.
void StreamPlayback::queueNextBuffer() { (void)queueOrEnd(m_queuedHeader + 1, false); }

void StreamPlayback::repeatPass()
{
    if (queueOrEnd(0, true) && m_loopsLeft > 1)
        --m_loopsLeft;
}

bool StreamPlayback::queueOrEnd(std::size_t header, bool restart)
{
    if (!m_streamHandle)
        return false;
    m_queuedHeader = header;
    const bool queued = m_streamHandle->queue(m_streamHeaders[header]).ok();
    if (queued && (!restart || m_streamHandle->restart().ok()))
        return true;
    // A buffer that cannot be queued ends the stream, or nothing would ever finish it: without a
    // queued buffer no Done comes, and a queued one that does not play is returned by the stop.
    m_repeatEnabled = false;
    if (m_streamHandle->hasQueuedBuffer())
        (void)m_streamHandle->stop();
    else
        finishStream();
    return false;
}

void StreamPlayback::finishStream()
{
    if (!m_streamHandle)
        return;
    for (MidiHeader& header : m_streamHeaders)
        (void)m_streamHandle->unprepareHeader(header);
    (void)m_streamHandle->stop();
    (void)m_streamHandle->reset();
    releaseBuffer();
    (void)m_streamHandle->close();
}

// Back to an empty buffer of one live request, as at the start.
void StreamPlayback::releaseBuffer()
{
    m_streamHeaders.clear();
    m_buffer = StreamBuffer();
}

// A stream whose set-up failed after the open would wait for a Done that never comes; it is
// closed here and the request waits for its Close, so the flags are clear when it returns.
void StreamPlayback::releaseFailedStream()
{
    m_repeatEnabled = false;
    (void)m_streamHandle->stop(); // a queued buffer that did not start comes back
    for (MidiHeader& header : m_streamHeaders)
        (void)m_streamHandle->unprepareHeader(header);
    releaseBuffer();
    if (m_streamHandle->close().ok())
        waitUntilClosed();
    else
        discardStream();
}

// Closes the stream without its notifications, those still pending included.
void StreamPlayback::discardStream()
{
    m_streamHandle.reset();
    QCoreApplication::removePostedEvents(m_notifyWindow.get(), MidiNotificationEvent::eventType());
    const bool wasOpen = m_streamOpen;
    m_streamOpen = false;
    m_isPlaying = false;
    m_repeatEnabled = false;
    if (wasOpen && m_closeListener)
        m_closeListener();
}

} // namespace tonvista::midigen
