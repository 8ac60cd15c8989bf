// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/default/defaultmidisystem.h"

#include "tests/midistream/notificationrecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tonvista::midigen {
namespace {

// Without /dev/snd/seq (this suite runs without the sequencer-device model).
TEST(AlsaDevice, WithoutSequencerCountsNoDeviceAndSaysWhy)
{
    // A listing that succeeds means a sequencer is present, even if it has no ports, and the
    // expectations below would not apply.
    if (listAlsaOutputPorts().ok())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    DefaultMidiSystem system;
    // With a count of 0 even id 0 is out of range, so probing and opening must both refuse it with
    // the same result.
    EXPECT_EQ(system.outputDeviceCount(), 0);
    EXPECT_EQ(system.probe(0), MidiResult::BadDeviceId);
    testing::NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    EXPECT_EQ(system.openStream(0, &receiver, stream), MidiResult::BadDeviceId);
    EXPECT_TRUE(system.deviceName(0).isEmpty());
    // The name is empty, yet the reason must still mention the snd-seq kernel module.
    EXPECT_TRUE(system.unavailableReason(0).contains(QStringLiteral("snd-seq"))) << system.unavailableReason(0).toStdString();
}

} // namespace
} // namespace tonvista::midigen
