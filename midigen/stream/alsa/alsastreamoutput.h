// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/alsa/alsatypes.h"
#include "midigen/stream/midistreamoutput.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tonvista::midigen {

/// A stream to one ALSA sequencer port: a client and port of our own, an ALSA queue at the stream's
/// ticks per quarter note and 500,000 us per quarter note, the buffer's events scheduled on it by
/// tick, and echo events to our own port that tell when the callback event and the last event have
/// been played. A worker thread reads the echoes and feeds the events that did not fit into the
/// kernel's pool at once. The port also hears the system's announcements: when the target port or
/// its client goes away, what is scheduled is dropped, the pass playing counts as finished, and
/// every later start() fails, so the stream ends instead of playing into nothing.
class AlsaStreamOutput final : public MidiStreamOutput {
public:
    /// Opens the sequencer for a stream to the port, or says why it cannot.
    [[nodiscard]] static utils::Result<std::unique_ptr<AlsaStreamOutput>> open(const AlsaPort& target);
    ~AlsaStreamOutput() override;
    AlsaStreamOutput(const AlsaStreamOutput&) = delete;
    AlsaStreamOutput& operator=(const AlsaStreamOutput&) = delete;

    [[nodiscard]] MidiStatus start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                                   std::uint64_t pass) override;
    void cancel() override;
    void endAllNotes() override;
    void resetControllers() override;

private:
    AlsaStreamOutput(snd_seq_t* sequencer, int ownPort, int queue, const AlsaPort& target, int wakeFd);
    void run();
    void wake();
    [[nodiscard]] bool startQueue(std::uint32_t division);
    void stopQueue();
    void dropScheduled();
    [[nodiscard]] bool targetPresent();
    [[nodiscard]] bool passPlayedOut();
    [[nodiscard]] bool feedPending();
    void sendNow(std::uint32_t word);
    [[nodiscard]] snd_seq_event_t echoEvent(std::uint32_t tag, std::uint64_t pass, unsigned int tick) const;

    std::mutex m_mutex; // guards the sequencer handle and the members below
    snd_seq_t* m_sequencer;
    int m_ownClient;
    int m_ownPort;
    int m_queue;
    AlsaPort m_target;
    std::vector<snd_seq_event_t> m_pending;
    std::size_t m_nextPending = 0;
    bool m_queueRunning = false;
    std::uint32_t m_division = 0;
    PlaybackSink* m_sink = nullptr;
    std::uint64_t m_pass = 0; // the pass last started
    bool m_passOpen = false;  // and its end not yet reported
    bool m_targetGone = false;

    int m_wakeFd;
    std::atomic<bool> m_quit{false};
    std::thread m_worker;
};

} // namespace tonvista::midigen
