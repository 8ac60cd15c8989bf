// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/synthsilence.h"

#include "midigen/stream/synth/embeddedsynth.h"

#include <QDeadlineTimer>
#include <QThread>

namespace tonvista::midigen::testing {

// Polls the synthesizer's voice count every 10 ms, blocking this thread without handling its
// events, until the count is zero or 30 seconds have passed.
bool waitUntilSynthesizerSilent()
{
    EmbeddedSynth& synth = EmbeddedSynth::instance();
    const QDeadlineTimer guard(30'000);
    while (synth.activeVoiceCount() != 0 && !guard.hasExpired())
        QThread::msleep(10);
    return synth.activeVoiceCount() == 0;
}

} // namespace tonvista::midigen::testing
