// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window playing on the embedded synthesizer: the storm of play clicks, and the window closed
// while a piece repeats for ever.
#include "midigen/stream/midistream.h"
#include "midigen/tmidigen.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/app/playstorm.h"
#include "tests/support/installedsoundfont.h"
#include "tests/support/synthsilence.h"
#include "tests/support/waituntil.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace tonvista::app {
namespace {

using midigen::MidiResult;
using midigen::MidiSystem;
using testing::MainWindowDriver;

class SynthWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!midigen::testing::soundFontInstalled())
            GTEST_SKIP() << midigen::testing::kNoSoundFont;
        MidiSystem& system = MidiSystem::instance();
        system.startLoading();
        ASSERT_EQ(system.probe(-1), MidiResult::Ok) << system.unavailableReason(-1).toStdString();
        // The first component to play owns the process's MIDI; each case's window is a first one.
        midigen::TMidiGen::forgetMidiOwner();
    }
};

TEST_F(SynthWindow, AStormOfPlayClicksLeavesNoNoteOn)
{
    MainWindowDriver tonvista;
    midigen::TMidiGen& midiGen = tonvista.form().toneGenerator();
    // A quarter of a millisecond per unit: the pauses are those of a quick player (a piece lasts 200
    // ms, so most clicks cut one off), and the storm keeps to half a minute.
    const testing::StormTime time{[](int units) { QTest::qWait(units / 4); }, [] {}};
    const testing::StormReport report = runPlayStorm(tonvista, 1000, time);
    std::cout << "[ storm    ] embedded synthesizer: " << report.summary() << "\n";
    RecordProperty("LongestHandlerMicroseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(report.longestHandler).count()));
    ASSERT_TRUE(midigen::testing::waitUntilEnded(midiGen));
    EXPECT_TRUE(midigen::testing::waitUntilSynthesizerSilent());

    // The click returns once the stream is open, and its end is handled no sooner than the next
    // pass of the event loop.
    tonvista.click("Blockplaybutton");
    EXPECT_TRUE(midiGen.IsPlaying()) << "and the window plays on";
    EXPECT_TRUE(midigen::testing::waitUntilEnded(midiGen));
}

// As in the program: the last window closed ends the event loop, and the program goes on to its end.
TEST_F(SynthWindow, ClosingTheWindowEndsAPieceRepeatingForEverAndTheProgram)
{
    auto tonvista = std::make_unique<MainWindowDriver>();
    midigen::TMidiGen& midiGen = tonvista->form().toneGenerator();
    midiGen.setLoops(0);
    bool playing = false;
    QTimer::singleShot(0, [&] { tonvista->click("Arpplaybutton"); });
    QTimer::singleShot(700, [&] {
        playing = midiGen.IsPlaying();
        tonvista->form().close();
    });
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_TRUE(playing) << "the piece was still repeating";
    tonvista.reset();
    EXPECT_TRUE(midigen::testing::waitUntilSynthesizerSilent());
}

} // namespace
} // namespace tonvista::app
