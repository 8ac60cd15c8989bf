// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthstreamoutput.h"

#include "midigen/stream/synth/embeddedsynth.h"
#include "midigen/stream/synth/synthscheduler.h"

namespace tonvista::midigen {

SynthStreamOutput::~SynthStreamOutput()
{
    m_synth.scheduler().cancel();
    m_synth.release();
}

MidiResult SynthStreamOutput::start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                                    std::uint64_t pass)
{
    SynthScheduler& scheduler = m_synth.scheduler();
    // On the next block: the current tick has begun already, and its events would sound late
    // against the grid on which all later ones fall.
    if (!scheduler.schedule(events, division, scheduler.nextBlockTick(), &sink, pass))
        return MidiResult::Failed;
    return MidiResult::Ok;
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

} // namespace tonvista::midigen
