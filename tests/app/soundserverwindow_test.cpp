// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window playing through a private PulseAudio server that dies or freezes: the piece ends (a
// progression's window stops and the notes line says why), the next click tries the output again
// and says why it cannot sound, and the window goes at once.
#include "app/options/progressionoption.h"
#include "app/progression/progressionwindow.h"
#include "app/widgets/statusnote.h"
#include "midigen/stream/midioutputs.h"
#include "midigen/stream/synth/embeddedsynth.h"
#include "midigen/tmidigen.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/support/installedsoundfont.h"
#include "tests/support/privatepulseaudio.h"
#include "tests/support/waituntil.h"
#include "utils/reasontext.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace tonvista::app {
namespace {

using midigen::MidiOutputs;
using testing::MainWindowDriver;

// How long the window may take to notice: the output counts as lost after 2 s without sound, and
// opening one gives up after 5 s. The guard is only against a hang.
constexpr std::chrono::milliseconds kServerGoneGuard{30'000};

bool loadedBefore = false;

ProgressionWindow& openProgression(MainWindowDriver& tonvista, const char* text)
{
    tonvista.form().progressionOption().action()->trigger();
    ProgressionWindow* window = tonvista.form().progressionOption().window();
    window->findChild<QPlainTextEdit*>("progressionEdit")->setPlainText(QString::fromLatin1(text));
    return *window;
}

// How long the window waits before the click when the server went away while it was idle: the
// output counts as lost after 2 s without sound; then the retry is due.
constexpr int kIdleWaitMs = 3500;

TEST(SoundServerWindow, APieceEndsWhenTheServerDiesOrFreezesAndTheNextClickSaysWhy)
{
    if (!midigen::testing::soundFontInstalled())
        GTEST_SKIP() << midigen::testing::kNoSoundFont;
    if (std::exchange(loadedBefore, true))
        GTEST_SKIP() << "needs a process of its own";
    // Each round plays on a server of its own, which the retry of the round before finds anew.
    struct Round {
        const char* what;
        int fault;
        bool duringPiece;
        bool progression; // the piece is a progression played from its window
    } const rounds[] = {
        {"killed during a piece", SIGKILL, true, false},
        {"frozen during a piece", SIGSTOP, true, false},
        {"killed during a progression", SIGKILL, true, true},
        {"frozen during a progression", SIGSTOP, true, true},
        {"killed before a click", SIGKILL, false, false},
        {"frozen before a click", SIGSTOP, false, false},
    };
    for (const auto& [what, fault, duringPiece, progression] : rounds) {
        SCOPED_TRACE(what);
        midigen::testing::PrivatePulseAudio pulse;
        QString why;
        if (!pulse.start(&why))
            GTEST_SKIP() << why.toStdString();
        pulse.useInThisProcess();
        qputenv("TONVISTA_AUDIO_DRIVER", "pulseaudio");
        qputenv("TONVISTA_PERIOD_SIZE", "1024");
        MidiOutputs& system = MidiOutputs::instance();
        QTest::qWait(static_cast<int>(midigen::EmbeddedSynth::kRetryInterval.count())); // a failed round's retry is due
        ASSERT_TRUE(system.probe(-1).ok()) << utils::reasonText(system.availability(-1).reason()).toStdString();
        midigen::TMidiGen::forgetMidiOwner();

        auto tonvista = std::make_unique<MainWindowDriver>();
        midigen::TMidiGen& midiGen = tonvista->form().toneGenerator();
        midiGen.setLoops(0);
        if (duringPiece && progression) {
            // The window stops, and the notes line says why without another click.
            ProgressionWindow& window = openProgression(*tonvista, "C G Am F C G Am F C G Am F");
            window.findChild<QPushButton*>("playButton")->click();
            ASSERT_TRUE(midiGen.IsPlaying());
            QTest::qWait(300);
            pulse.sendSignal(fault);
            ASSERT_TRUE(midigen::testing::waitUntil(
                [&] { return !midiGen.IsPlaying() && !tonvista->form().note().text().isEmpty(); }, kServerGoneGuard))
                << "the progression played on, or stopped without a word";
            EXPECT_TRUE(tonvista->form().note().text().contains("geluidsserver"))
                << tonvista->form().note().text().toStdString();
            EXPECT_TRUE(window.findChild<QLabel*>("messageLabel")->text().startsWith("De akkoordenreeks is gestopt"));
            QTest::qWait(static_cast<int>(midigen::EmbeddedSynth::kRetryInterval.count()));
        } else if (duringPiece) {
            tonvista->click("Arpplaybutton");
            ASSERT_TRUE(midiGen.IsPlaying());
            QTest::qWait(300);
            pulse.sendSignal(fault);
            ASSERT_TRUE(midigen::testing::waitUntil([&] { return !midiGen.IsPlaying(); }, kServerGoneGuard))
                << "the piece played on";
            EXPECT_TRUE(midiGen.readyForRequest());
            // The next click, once the retry is due, tries the output again and finds no server.
            QTest::qWait(static_cast<int>(midigen::EmbeddedSynth::kRetryInterval.count()));
        } else {
            pulse.sendSignal(fault);
            QTest::qWait(kIdleWaitMs);
        }
        const int attempts = midigen::EmbeddedSynth::instance().loadAttempts();
        tonvista->click("Arpplaybutton");
        EXPECT_FALSE(midiGen.IsPlaying());
        EXPECT_EQ(midigen::EmbeddedSynth::instance().loadAttempts(), attempts + 1);
        const QString reason = utils::reasonText(system.availability(-1).reason());
        EXPECT_TRUE(reason.contains(fault == SIGKILL ? QStringLiteral("could not be started")
                                                     : QStringLiteral("does not answer")))
            << reason.toStdString();

        // The window with its tone generator goes at once, the server still frozen.
        tonvista.reset();
    }
}

} // namespace
} // namespace tonvista::app
