// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the suites that play on the system's own devices, as the programs do.
#include "midigen/stream/default/linkedsounddevices.h"
#include "midigen/stream/midioutputs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const tonvista::midigen::ScopedSoundDevices sound(tonvista::midigen::linkedSoundDevices());
    tonvista::midigen::MidiOutputs::setSource(tonvista::midigen::soundMidiOutputs);
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
