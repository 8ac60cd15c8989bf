// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistreamoutput.h"

namespace tonvista::midigen {

class EmbeddedSynth;

/// A stream on the embedded synthesizer, which it holds (claims) from open to close.
class SynthStreamOutput final : public MidiStreamOutput {
public:
    /// The synthesizer must have been claimed for this stream.
    explicit SynthStreamOutput(EmbeddedSynth& synth) : m_synth(synth) {}
    ~SynthStreamOutput() override;
    SynthStreamOutput(const SynthStreamOutput&) = delete;
    SynthStreamOutput& operator=(const SynthStreamOutput&) = delete;

    [[nodiscard]] MidiResult start(std::span<const StreamEvent> events, std::uint32_t division, PlaybackSink& sink,
                                   std::uint64_t pass) override;
    void cancel() override;
    void endAllNotes() override;
    void resetControllers() override;

private:
    EmbeddedSynth& m_synth;
};

} // namespace tonvista::midigen
