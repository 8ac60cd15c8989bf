// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/midistream.h"

#include "midigen/stream/midistreamoutput.h"

#include <QCoreApplication>

#include <algorithm>

namespace tonvista::midigen {

namespace {

// Plays one queued buffer at a time on a device output and reports progress as posted Qt events.
// The caller's methods change the state under m_mutex and let go of it before they start or
// silence the device, whose progress calls come back through MidiStreamPlayback. Starting a
// buffer, returning one and closing each raise m_pass, so a late call with an older number is
// dropped. A buffer must be prepared before it is queued, and it plays once the stream has also
// been started, in either order.
constexpr std::uint32_t kHighestTimeDivision = 0x7FFF; // bit 15 would mean SMPTE time

} // namespace

MidiNotificationEvent::MidiNotificationEvent(MidiNotification notification, const MidiHeader* header)
    : QEvent(eventType()), m_notification(notification), m_header(header)
{
}

QEvent::Type MidiNotificationEvent::eventType()
{
    // The static registers the type on the first call only; later calls must give the same number
    // or receivers could not recognise the event.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Forwards the device's progress calls to the stream's private handlers.
class MidiStreamPlayback final : public PlaybackSink {
public:
    explicit MidiStreamPlayback(MidiStream& stream) : m_stream(stream) {}
    void positionReached(std::uint64_t pass) override { m_stream.positionReached(pass); }
    void passFinished(std::uint64_t pass) override { m_stream.passFinished(pass); }

private:
    MidiStream& m_stream;
};

MidiStream::MidiStream(std::unique_ptr<MidiStreamOutput> output, QObject* receiver)
    : m_playback(std::make_unique<MidiStreamPlayback>(*this)), m_receiver(receiver), m_output(std::move(output))
{
    post(MidiNotification::Open);
}

MidiStream::~MidiStream()
{
    bool wasOpen = false;
    {
        const std::lock_guard lock(m_mutex);
        // After close() the device has already been silenced, so the calls below are skipped.
        // Raising m_pass makes callbacks still under way fail their check.
        wasOpen = !m_closed;
        m_closed = true;
        ++m_pass;
    }
    if (wasOpen) {
        m_output->cancel();
        m_output->endAllNotes();
    }
}

// The device is always called without m_mutex held: its threads take their own locks first and
// then call back into this stream, which takes m_mutex.

MidiStatus MidiStream::setTimeDivision(std::uint32_t ticksPerQuarterNote)
{
    // Asked before m_mutex is taken, as this is a call into the device; its refusal therefore
    // comes ahead of the closed and range checks.
    if (MidiStatus admitted = m_output->admit(StreamRequest::SetTimeDivision); !admitted)
        return admitted;
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    if (ticksPerQuarterNote == 0 || ticksPerQuarterNote > kHighestTimeDivision)
        return utils::Failure{MidiError::InvalidParameter};
    // Only stored here: startQueuedBuffer() copies it for each start, so a buffer already playing
    // keeps its division.
    m_division = ticksPerQuarterNote;
    return {};
}

MidiStatus MidiStream::reset()
{
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    // Comes back with the lock released, which the two device calls after it depend on.
    returnQueuedBuffer(lock);
    m_output->endAllNotes();
    m_output->resetControllers();
    return {};
}

MidiStatus MidiStream::prepareHeader(MidiHeader& header)
{
    if (MidiStatus admitted = m_output->admit(StreamRequest::PrepareHeader); !admitted)
        return admitted;
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    // With 12-byte events, 24 bytes pass as two events, while 30 bytes are refused.
    if (header.data.empty() || header.data.size() % kStreamEventSize != 0)
        return utils::Failure{MidiError::InvalidParameter};
    // Buffers are known by the address of their header, not by content, so a copy of a prepared
    // header counts as unprepared.
    if (std::ranges::find(m_prepared, &header) != m_prepared.end())
        return {};
    m_prepared.push_back(&header);
    return {};
}

MidiStatus MidiStream::queue(MidiHeader& header)
{
    if (MidiStatus admitted = m_output->admit(StreamRequest::Queue); !admitted)
        return admitted;
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    if (std::ranges::find(m_prepared, &header) == m_prepared.end())
        return utils::Failure{MidiError::Unprepared};
    if (m_queued != nullptr)
        return utils::Failure{MidiError::StillPlaying};
    m_queued = &header;
    m_playing = false;
    // On a stopped stream the buffer just waits with m_playing false, which is what restart()
    // looks for.
    if (!m_started)
        return {};
    return startQueuedBuffer(lock);
}

MidiStatus MidiStream::restart()
{
    if (MidiStatus admitted = m_output->admit(StreamRequest::Restart); !admitted)
        return admitted;
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    m_started = true;
    // A repeated restart must not hand a playing buffer to the device a second time.
    if (m_queued == nullptr || m_playing)
        return {};
    return startQueuedBuffer(lock);
}

MidiStatus MidiStream::stop()
{
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    m_started = false;
    returnQueuedBuffer(lock);
    m_output->endAllNotes();
    return {};
}

MidiStatus MidiStream::unprepareHeader(MidiHeader& header)
{
    const std::lock_guard lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    if (m_queued == &header)
        return utils::Failure{MidiError::StillPlaying};
    std::erase(m_prepared, &header);
    return {};
}

MidiStatus MidiStream::close()
{
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return utils::Failure{MidiError::InvalidHandle};
    // Tested before anything changes, so a refused close leaves playback running; stop(), reset()
    // or the end of the buffer clears the way.
    if (m_queued != nullptr)
        return utils::Failure{MidiError::StillPlaying};
    m_closed = true;
    ++m_pass;
    lock.unlock();
    m_output->cancel();
    m_output->endAllNotes();
    // Taken again because post() expects the lock; Close thus follows the silencing of the device.
    lock.lock();
    post(MidiNotification::Close);
    return {};
}

bool MidiStream::hasQueuedBuffer() const
{
    const std::lock_guard lock(m_mutex);
    return m_queued != nullptr;
}

MidiStatus MidiStream::startQueuedBuffer(std::unique_lock<std::mutex>& lock)
{
    const auto events = decodeStreamEvents(m_queued->data);
    const std::uint64_t pass = ++m_pass;
    const std::uint32_t division = m_division;
    // Set before the lock is released, since the device may call back before start() returns and
    // both handlers ignore calls while this is false.
    m_playing = true;
    lock.unlock();
    MidiStatus started = m_output->start(events, division, *m_playback, pass);
    lock.lock();
    // While the lock was free another step may have raised m_pass: if pass 5 fails but m_pass is
    // already 6, the state belongs to that later step and is left alone.
    if (!started && m_pass == pass) {
        // Nothing plays, so the buffer goes back to its owner without a Done, as a failed
        // midiStreamOut or midiStreamRestart leaves it.
        m_queued = nullptr;
        m_playing = false;
    }
    return started;
}

void MidiStream::returnQueuedBuffer(std::unique_lock<std::mutex>& lock)
{
    // If pass 3 is playing, m_pass becomes 4 and a late passFinished(3) is dropped, so the buffer
    // gets one Done, not two.
    ++m_pass;
    const MidiHeader* returned = m_queued;
    m_queued = nullptr;
    m_playing = false;
    if (returned != nullptr)
        post(MidiNotification::Done, returned);
    // cancel() runs even when no buffer was queued; the caller's lock stays released afterwards.
    lock.unlock();
    m_output->cancel();
}

void MidiStream::positionReached(std::uint64_t pass)
{
    const std::lock_guard lock(m_mutex);
    if (pass == m_pass && m_playing)
        post(MidiNotification::PositionCallback);
}

void MidiStream::passFinished(std::uint64_t pass)
{
    const std::lock_guard lock(m_mutex);
    // m_pass does not change when a buffer ends by itself, so m_playing is what stops a second
    // call for the same pass.
    if (pass != m_pass || !m_playing)
        return;
    const MidiHeader* finished = m_queued;
    m_queued = nullptr;
    m_playing = false;
    post(MidiNotification::Done, finished);
}

// Called with m_mutex held, so notifications from the device's threads and from the caller's
// thread are posted in the order in which they happen.
void MidiStream::post(MidiNotification notification, const MidiHeader* header)
{
    // Qt takes ownership of the event, which must be on the heap, and postEvent() may be called
    // from any thread.
    QCoreApplication::postEvent(m_receiver, new MidiNotificationEvent(notification, header));
}

} // namespace tonvista::midigen
