// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthstreamoutput.h"

#include "midigen/stream/synth/synthscheduler.h"

namespace tonvista::midigen {

SynthStreamOutput::SynthStreamOutput(EmbeddedSynth& synth) : m_synth(synth)
{
    m_synth.setLossListener(this);
}

SynthStreamOutput::~SynthStreamOutput()
{
    m_synth.setLossListener(nullptr);
    m_synth.scheduler().cancel();
    m_synth.release();
}

MidiStatus SynthStreamOutput::start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                                    std::uint64_t pass)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_lost)
            return utils::Failure{MidiError::Failed};
        m_sink = &sink;
        m_pass = pass;
    }
    SynthScheduler& scheduler = m_synth.scheduler();
    // On the next block: the current tick has begun already, and its events would sound late
    // against the grid on which all later ones fall.
    if (!scheduler.schedule(events, division, scheduler.nextBlockTick(), &sink, pass))
        return utils::Failure{MidiError::Failed};
    return {};
}

void SynthStreamOutput::cancel()
{
    m_synth.scheduler().cancel();
}

void SynthStreamOutput::endAllNotes()
{
    m_synth.scheduler().endAllNotes();
}

void SynthStreamOutput::resetControllers()
{
    m_synth.scheduler().resetControllers();
}

// The scheduled events stay where they are (the stream's own thread removes them when it finishes
// the stream): nothing renders them any more, and this thread must not touch the scheduler's batches.
void SynthStreamOutput::audioOutputLost()
{
    const std::lock_guard lock(m_mutex);
    m_lost = true;
    if (m_sink != nullptr)
        m_sink->passFinished(m_pass);
}

} // namespace tonvista::midigen
