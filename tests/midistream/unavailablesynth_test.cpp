// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synthesizer when it cannot play. Each case loads this process's one synthesizer, so
// each needs a process of its own, as CTest runs them.
#include "midigen/defaultmidisystem.h"

#include "tests/midistream/notificationrecorder.h"

#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

bool loadedBefore = false;

void expectUnavailable(const QString& mentioned)
{
    DefaultMidiSystem system;
    system.startLoading();
    system.waitUntilLoaded();
    EXPECT_FALSE(system.isLoading());
    EXPECT_EQ(system.probe(-1), MidiResult::NotAvailable);
    testing::NotificationRecorder receiver;
    std::unique_ptr<MidiStream> stream;
    EXPECT_EQ(system.openStream(-1, &receiver, stream), MidiResult::NotAvailable);
    EXPECT_EQ(stream, nullptr);
    EXPECT_TRUE(receiver.dispatched().empty());
    const QString reason = system.unavailableReason(-1);
    EXPECT_TRUE(reason.contains(mentioned)) << reason.toStdString();
}

TEST(UnavailableSynthesizer, WithoutSoundFontSaysWhichVariable)
{
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    qputenv("TONVISTA_SOUNDFONT", "/nonexistent/none.sf2");
    expectUnavailable(QStringLiteral("TONVISTA_SOUNDFONT"));
    EXPECT_EQ(DefaultMidiSystem().deviceName(-1), QStringLiteral("Embedded synthesizer (FluidSynth, no SoundFont)"));
}

TEST(UnavailableSynthesizer, WithoutAudioOutputSaysWhichVariable)
{
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    qputenv("TONVISTA_AUDIO_DRIVER", "nonexistent-driver");
    expectUnavailable(QStringLiteral("TONVISTA_AUDIO_DRIVER"));
}

} // namespace
} // namespace tonvista::midigen
