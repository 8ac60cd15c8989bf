// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player who never lets go: a thousand play clicks among chord clicks and colour dialogs while the
// pieces play, on the virtual-time device.
#include "tests/app/mainwindowdriver.h"
#include "tests/app/playstorm.h"
#include "tests/support/playbackfixture.h"

#include <gtest/gtest.h>

#include <iostream>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::StormReport;
using testing::StormTime;

class PlayStorm : public midigen::testing::PlaybackTest {};

TEST_F(PlayStorm, EveryNoteEndsAndTheWindowWorksOn)
{
    MainWindowDriver tonvista;
    midigen::TMidiGen& midiGen = tonvista.form().toneGenerator();
    int notesHeard = 0;
    int quietMoments = 0;
    const StormTime time{
        [this](int ticks) { advance(static_cast<std::uint64_t>(ticks)); },
        [&] {
            ASSERT_LE(m_system.openStreamCount(), 1) << "one stream at a time";
            ASSERT_EQ(m_system.notesSoundingAtClose(), std::vector<midigen::SoundingNote>{})
                << "a stream, cut off or ended, leaves no note on";
            if (m_system.openStreamCount() != 0)
                return;
            // Between pieces nothing sounds; what was heard up to here is checked and forgotten.
            ++quietMoments;
            for (const midigen::testing::HeardNote& note : notes())
                notesHeard += note.on ? 1 : 0;
            ASSERT_EQ(m_system.soundingNotes(), std::vector<midigen::SoundingNote>{});
            m_system.clearMessages();
        }};
    const StormReport report = runPlayStorm(tonvista, 1000, time);
    playToEnd(midiGen);
    time.check();
    std::cout << "[ storm    ] " << report.summary() << ", " << notesHeard << " notes heard, " << quietMoments
              << " quiet moments, " << m_system.closedStreamCount() << " streams\n";
    RecordProperty("LongestHandlerMicroseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(report.longestHandler).count()));
    EXPECT_EQ(report.playClicks, 1000);
    EXPECT_GT(report.dialogOpenings, 0);
    EXPECT_GT(notesHeard, 1000) << "the pieces did play";
    EXPECT_GT(m_system.closedStreamCount(), 500);

    // Afterwards the window plays and names the chord it shows, and keeps the colours chosen.
    const chords::ChordState& state = tonvista.form().workbench().state();
    const QString shown = tonvista.label();
    tonvista.click("Blockplaybutton");
    playToEnd(midiGen);
    EXPECT_FALSE(notes().empty());
    EXPECT_EQ(tonvista.label(), shown);
    const QByteArray expected =
        QByteArray::number(state.whiteKeyColor) + "\r\n" + QByteArray::number(state.blackKeyColor) + "\r\n";
    tonvista.form().close();
    EXPECT_EQ(tonvista.colorFile(), expected);
}

} // namespace
} // namespace tonvista::app
