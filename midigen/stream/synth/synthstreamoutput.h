// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistreamoutput.h"
#include "midigen/stream/synth/embeddedsynth.h"

#include <mutex>

namespace tonvista::midigen {

/// A stream on the embedded synthesizer, which it holds (claims) from open to close. When the
/// synthesizer's audio output is lost, the pass that plays is finished at once and no later one
/// starts: the stream ends, as on a device that went away.
class SynthStreamOutput final : public MidiStreamOutput, private AudioLossListener {
public:
    /// The synthesizer must have been claimed for this stream.
    explicit SynthStreamOutput(EmbeddedSynth& synth);
    ~SynthStreamOutput() override;
    SynthStreamOutput(const SynthStreamOutput&) = delete;
    SynthStreamOutput& operator=(const SynthStreamOutput&) = delete;

    [[nodiscard]] MidiStatus start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                                   std::uint64_t pass) override;
    void cancel() override;
    void endAllNotes() override;
    void resetControllers() override;

private:
    void audioOutputLost() override;

    EmbeddedSynth& m_synth;
    std::mutex m_mutex; // guards the three below against the audio output's watch thread
    PlaybackSink* m_sink = nullptr;
    std::uint64_t m_pass = 0;
    bool m_lost = false;
};

} // namespace tonvista::midigen
