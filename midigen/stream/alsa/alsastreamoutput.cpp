// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsastreamoutput.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/stream/alsa/alsaeventtranslation.h"
#include "midigen/stream/alsa/alsaopenerror.h"
#include "midigen/stream/alsa/alsasequencer.h"

#include <alsa/asoundlib.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

namespace tonvista::midigen {

namespace {

constexpr std::uint32_t kPositionEcho = 1;
constexpr std::uint32_t kDoneEcho = 2;
constexpr std::uint32_t kTargetGone = 3; // no echo: the worker's own note that the target vanished

struct Echo {
    std::uint32_t tag;
    std::uint64_t pass;
};

} // namespace

utils::Result<std::unique_ptr<AlsaStreamOutput>> AlsaStreamOutput::open(const AlsaPort& target)
{
    int result = 0;
    AlsaSequencer opened = openAlsaSequencer(SND_SEQ_OPEN_DUPLEX, &result);
    if (!opened)
        return utils::Failure{alsaSequencerError(result)};
    snd_seq_t* sequencer = opened.get();
    snd_seq_set_client_name(sequencer, "Tonvista");
    // No subscription capabilities: the port only sends our events and receives our echoes, and it
    // stays out of the device listings.
    const int port = snd_seq_create_simple_port(sequencer, "Tonvista stream",
                                                SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_WRITE,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    const int queue = port < 0 ? port : snd_seq_alloc_named_queue(sequencer, "Tonvista");
    const int wakeFd = queue < 0 ? -1 : eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (port < 0 || queue < 0 || wakeFd < 0) {
        return utils::Failure{
            alsaReason(utils::ReasonCode::AlsaRefusedStreamPort, port < 0 ? port : queue < 0 ? queue : -errno)};
    }
    // The kernel's drivers of hardware ports open the device's output only while the port is
    // subscribed to, and drop what is addressed to it otherwise: our port subscribes to the target
    // for the stream's life, as players of MIDI files do.
    if (const int connected = snd_seq_connect_to(sequencer, port, target.client, target.port); connected < 0) {
        ::close(wakeFd);
        return utils::Failure{
            alsaReason(utils::ReasonCode::AlsaRefusedConnection, connected, {target.name.toStdString()})};
    }
    // The announcements tell the worker when the target goes away. Should the subscription fail, a
    // vanished target is still found at the next start().
    snd_seq_connect_from(sequencer, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    // The stream closes the handle itself, after its worker has ended.
    return std::unique_ptr<AlsaStreamOutput>(new AlsaStreamOutput(opened.release(), port, queue, target, wakeFd));
}

AlsaStreamOutput::AlsaStreamOutput(snd_seq_t* sequencer, int ownPort, int queue, const AlsaPort& target, int wakeFd)
    : m_sequencer(sequencer), m_ownClient(snd_seq_client_id(sequencer)), m_ownPort(ownPort), m_queue(queue),
      m_target(target), m_wakeFd(wakeFd)
{
    m_worker = std::thread([this] { run(); });
}

AlsaStreamOutput::~AlsaStreamOutput()
{
    m_quit = true;
    wake();
    m_worker.join();
    cancel();
    snd_seq_disconnect_to(m_sequencer, m_ownPort, m_target.client, m_target.port);
    snd_seq_free_queue(m_sequencer, m_queue);
    snd_seq_delete_simple_port(m_sequencer, m_ownPort);
    snd_seq_close(m_sequencer);
    ::close(m_wakeFd);
}

MidiStatus AlsaStreamOutput::start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                                   std::uint64_t pass)
{
    const std::lock_guard lock(m_mutex);
    if (m_targetGone || !targetPresent()) {
        m_targetGone = true;
        return utils::Failure{MidiError::Failed};
    }
    if (!startQueue(division))
        return utils::Failure{MidiError::Failed};
    snd_seq_queue_status_t* status = nullptr;
    snd_seq_queue_status_alloca(&status);
    if (snd_seq_get_queue_status(m_sequencer, m_queue, status) < 0)
        return utils::Failure{MidiError::Failed};
    const auto base = static_cast<unsigned int>(snd_seq_queue_status_get_tick_time(status));

    m_sink = &sink;
    m_pass = pass;
    m_passOpen = true;
    m_pending.clear();
    m_nextPending = 0;
    unsigned int tick = base;
    for (const TimedStreamEvent& timed : timedStreamEvents(events)) {
        tick = base + static_cast<unsigned int>(timed.tick);
        if (std::optional<snd_seq_event_t> alsa = alsaEventFor(timed.event, m_queue, tick)) {
            setAlsaRoute(*alsa, m_ownPort, m_target.client, m_target.port);
            m_pending.push_back(*alsa);
        }
        if (timed.event.hasCallback())
            m_pending.push_back(echoEvent(kPositionEcho, pass, tick));
    }
    m_pending.push_back(echoEvent(kDoneEcho, pass, tick));
    if (!feedPending())
        return utils::Failure{MidiError::Failed};
    wake();
    return {};
}

void AlsaStreamOutput::cancel()
{
    const std::lock_guard lock(m_mutex);
    dropScheduled();
    m_passOpen = false;
}

// Called with m_mutex held.
void AlsaStreamOutput::dropScheduled()
{
    m_pending.clear();
    m_nextPending = 0;
    snd_seq_drop_output(m_sequencer);
    snd_seq_remove_events_t* removal = nullptr;
    snd_seq_remove_events_alloca(&removal);
    snd_seq_remove_events_set_queue(removal, m_queue);
    snd_seq_remove_events_set_condition(removal, SND_SEQ_REMOVE_OUTPUT | SND_SEQ_REMOVE_INPUT);
    snd_seq_remove_events(m_sequencer, removal);
    stopQueue();
    snd_seq_drop_input(m_sequencer);
}

void AlsaStreamOutput::endAllNotes()
{
    const std::lock_guard lock(m_mutex);
    for (std::uint32_t channel = 0; channel < kChannelCount; ++channel) {
        sendNow(controlChange(channel, kSustainPedal, 0));
        sendNow(controlChange(channel, kAllNotesOff, 0));
    }
}

void AlsaStreamOutput::resetControllers()
{
    const std::lock_guard lock(m_mutex);
    for (std::uint32_t channel = 0; channel < kChannelCount; ++channel)
        sendNow(controlChange(channel, kResetAllControllers, 0));
}

// The worker: waits for echoes and, while events of ours or alsa-lib's buffer are left over, for room
// in the kernel's pool.
void AlsaStreamOutput::run()
{
    std::vector<pollfd> descriptors;
    std::vector<Echo> echoes;
    while (!m_quit) {
        bool wantOutput = false;
        {
            const std::lock_guard lock(m_mutex);
            // Events that alsa-lib holds in its own buffer wait for room in the kernel's pool as
            // ours do: drain_output leaves them there when the pool is full.
            wantOutput = m_nextPending < m_pending.size() || snd_seq_event_output_pending(m_sequencer) > 0;
            const int count = snd_seq_poll_descriptors_count(m_sequencer, POLLIN | POLLOUT);
            descriptors.assign(static_cast<std::size_t>(count) + 1, pollfd{});
            snd_seq_poll_descriptors(m_sequencer, descriptors.data(), static_cast<unsigned int>(count),
                                     POLLIN | POLLOUT);
        }
        for (std::size_t index = 0; index + 1 < descriptors.size(); ++index)
            descriptors[index].events = static_cast<short>(POLLIN | (wantOutput ? POLLOUT : 0));
        descriptors.back() = pollfd{m_wakeFd, POLLIN, 0};
        if (poll(descriptors.data(), descriptors.size(), -1) < 0 && errno != EINTR)
            return;
        eventfd_t ignored = 0;
        eventfd_read(m_wakeFd, &ignored);

        PlaybackSink* sink = nullptr;
        echoes.clear();
        {
            const std::lock_guard lock(m_mutex);
            (void)feedPending();
            snd_seq_event_t* event = nullptr;
            bool overran = false;
            for (;;) {
                const int result = snd_seq_event_input(m_sequencer, &event);
                if (result == -ENOSPC) {
                    // The kernel dropped our whole input, echoes included; what came after is read on.
                    overran = true;
                    continue;
                }
                if (result < 0 || event == nullptr)
                    break;
                if (event->type == SND_SEQ_EVENT_ECHO && event->source.client == m_ownClient) {
                    const Echo echo{event->data.raw32.d[0],
                                    event->data.raw32.d[1] | std::uint64_t{event->data.raw32.d[2]} << 32};
                    if (echo.tag == kDoneEcho && echo.pass == m_pass) {
                        if (!m_passOpen)
                            continue; // its loss in an overrun has been reported already
                        m_passOpen = false;
                    }
                    echoes.push_back(echo);
                } else if (!m_targetGone && announcesPortGone(*event, m_target.client, m_target.port)) {
                    // What is left would play into nothing, and its echoes would repeat a Loops 0
                    // piece for ever; the input with the rest of them is dropped too.
                    m_targetGone = true;
                    dropScheduled();
                    m_passOpen = false;
                    echoes.push_back({kTargetGone, m_pass});
                    break;
                }
            }
            // A done echo lost in an overrun: when nothing of the pass is left to play, it has played.
            if (overran && m_passOpen && passPlayedOut()) {
                m_passOpen = false;
                echoes.push_back({kDoneEcho, m_pass});
            }
            sink = m_sink;
        }
        // Without the lock: the sink takes the stream's lock, under which the stream calls us.
        for (const Echo& echo : echoes) {
            if (sink == nullptr)
                break;
            if (echo.tag == kPositionEcho)
                sink->positionReached(echo.pass);
            else if (echo.tag == kDoneEcho || echo.tag == kTargetGone)
                sink->passFinished(echo.pass);
        }
    }
}

void AlsaStreamOutput::wake()
{
    eventfd_write(m_wakeFd, 1);
}

bool AlsaStreamOutput::startQueue(std::uint32_t division)
{
    if (m_queueRunning && division == m_division)
        return true;
    if (m_queueRunning)
        stopQueue(); // the kernel takes no new ticks per quarter note on a running queue
    snd_seq_queue_tempo_t* tempo = nullptr;
    snd_seq_queue_tempo_alloca(&tempo);
    snd_seq_queue_tempo_set_tempo(tempo, kStreamTempoMicroseconds);
    snd_seq_queue_tempo_set_ppq(tempo, static_cast<int>(division));
    if (snd_seq_set_queue_tempo(m_sequencer, m_queue, tempo) < 0)
        return false;
    if (snd_seq_start_queue(m_sequencer, m_queue, nullptr) < 0 || snd_seq_drain_output(m_sequencer) < 0)
        return false;
    m_queueRunning = true;
    m_division = division;
    return true;
}

void AlsaStreamOutput::stopQueue()
{
    if (!m_queueRunning)
        return;
    snd_seq_stop_queue(m_sequencer, m_queue, nullptr);
    snd_seq_drain_output(m_sequencer);
    m_queueRunning = false;
}

// Hands the waiting events to the kernel until its pool is full; false on an error other than that.
bool AlsaStreamOutput::feedPending()
{
    while (m_nextPending < m_pending.size()) {
        const int result = snd_seq_event_output(m_sequencer, &m_pending[m_nextPending]);
        if (result == -EAGAIN)
            break;
        if (result < 0)
            return false;
        ++m_nextPending;
    }
    const int drained = snd_seq_drain_output(m_sequencer);
    return drained >= 0 || drained == -EAGAIN;
}

// Whether the pass has nothing left to play: none of its events waits with us, in alsa-lib's buffer or
// on the queue. Called with m_mutex held.
bool AlsaStreamOutput::passPlayedOut()
{
    if (m_nextPending < m_pending.size() || snd_seq_event_output_pending(m_sequencer) > 0)
        return false;
    snd_seq_queue_status_t* status = nullptr;
    snd_seq_queue_status_alloca(&status);
    return snd_seq_get_queue_status(m_sequencer, m_queue, status) >= 0 && snd_seq_queue_status_get_events(status) == 0;
}

// Whether the target port still exists; called with m_mutex held.
bool AlsaStreamOutput::targetPresent()
{
    snd_seq_port_info_t* info = nullptr;
    snd_seq_port_info_alloca(&info);
    return snd_seq_get_any_port_info(m_sequencer, m_target.client, m_target.port, info) >= 0;
}

void AlsaStreamOutput::sendNow(std::uint32_t word)
{
    if (m_targetGone)
        return; // its address may belong to another program's port by now
    std::optional<snd_seq_event_t> event = alsaEventFor({0, 0, word}, m_queue, 0);
    if (!event)
        return;
    setAlsaRoute(*event, m_ownPort, m_target.client, m_target.port);
    setAlsaDirect(*event);
    snd_seq_event_output_direct(m_sequencer, &*event);
}

snd_seq_event_t AlsaStreamOutput::echoEvent(std::uint32_t tag, std::uint64_t pass, unsigned int tick) const
{
    snd_seq_event_t event{};
    event.type = SND_SEQ_EVENT_ECHO;
    setAlsaRoute(event, m_ownPort, m_ownClient, m_ownPort);
    setAlsaTick(event, m_queue, tick);
    event.data.raw32.d[0] = tag;
    event.data.raw32.d[1] = static_cast<std::uint32_t>(pass);
    event.data.raw32.d[2] = static_cast<std::uint32_t>(pass >> 32);
    return event;
}

} // namespace tonvista::midigen
