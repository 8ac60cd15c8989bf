// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/startup.h"
#include "midigen/stream/default/sounddevices.h"
#include "midigen/stream/midioutputs.h"
#include "process/idlethreads.h"

// Sets the idle thread behaviour and the source of MIDI outputs before runTonvista starts; its
// return value becomes the exit status.
int main(int argc, char** argv)
{
    tonvista::process::letIdleThreadsSleep();
    tonvista::midigen::MidiOutputs::setSource(tonvista::midigen::soundMidiOutputs);
    return tonvista::app::runTonvista(argc, argv);
}
