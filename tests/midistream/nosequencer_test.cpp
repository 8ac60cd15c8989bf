// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/default/defaultmidioutputs.h"

#include "tests/midistream/notificationrecorder.h"
#include "tests/support/streamopening.h"
#include "utils/reasontext.h"

#include <gtest/gtest.h>

#include <memory>

namespace tonvista::midigen {
namespace {

// Without /dev/snd/seq (this suite runs without the sequencer-device model).
TEST(AlsaDevice, WithoutSequencerCountsNoDeviceAndSaysWhy)
{
    // Where the sequencer can be listed, real ports may exist, so neither the zero count nor the
    // failures below could be relied on; the case then skips instead of failing.
    if (listAlsaOutputPorts().ok())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    DefaultMidiOutputs system;
    EXPECT_EQ(system.outputDeviceCount(), 0);
    // With a count of 0 even the lowest port id is out of range, so probing and opening both
    // answer BadDeviceId. That code carries no cause, which is why the text is taken from
    // availability.
    EXPECT_EQ(system.probe(0).reason(), MidiError::BadDeviceId);
    testing::NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    EXPECT_EQ(openStreamInto(system, 0, &receiver, stream).reason(), MidiError::BadDeviceId);
    EXPECT_TRUE(system.deviceName(0).isEmpty());
    const QString why = utils::reasonText(system.availability(0).reason());
    EXPECT_TRUE(why.contains(QStringLiteral("snd-seq"))) << why.toStdString();
}

} // namespace
} // namespace tonvista::midigen
