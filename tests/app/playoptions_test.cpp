// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The play commands with the options menu's choices: the keys of the finder, the chosen output.
#include "app/options/windowoptions.h"
#include "midigen/tmidigen.h"
#include "tests/app/optionsdriver.h"
#include "tests/support/playbackfixture.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using midigen::testing::HeardNote;
using testing::clickEntry;
using testing::clickKey;
using testing::entry;
using testing::MainWindowDriver;
using testing::openSubmenu;
using testing::options;

class PlayWithOptions : public midigen::testing::PlaybackTest {
protected:
    /// The keys a click on a play button sounds, each with the device it sounds on.
    std::vector<std::pair<int, int>> heardOnClick(MainWindowDriver& tonvista, const char* button)
    {
        m_system.clearMessages();
        tonvista.click(button);
        playToEnd(tonvista.form().toneGenerator());
        std::vector<std::pair<int, int>> keys;
        for (const midigen::RecordedMessage& message : m_system.messages())
            for (const HeardNote& note : midigen::testing::heardNotes({message}))
                if (note.on)
                    keys.emplace_back(note.key, message.deviceId);
        return keys;
    }
};

TEST_F(PlayWithOptions, PlaysOnTheChosenOutput)
{
    MainWindowDriver tonvista;
    QMenu* menu = options(tonvista).menu().outputMenu();
    openSubmenu(menu);
    clickEntry(menu, entry(menu, "Virtual port 1"));
    EXPECT_EQ(heardOnClick(tonvista, "Blockplaybutton"), (std::vector<std::pair<int, int>>{{48, 1}, {52, 1}, {55, 1}}));
    EXPECT_EQ(tonvista.form().toneGenerator().deviceId(), 1);

    openSubmenu(menu);
    clickEntry(menu, entry(menu, "Ingebouwde synthesizer"));
    EXPECT_EQ(heardOnClick(tonvista, "Arpplaybutton"), (std::vector<std::pair<int, int>>{{48, -1}, {52, -1}, {55, -1}}));
}

TEST_F(PlayWithOptions, InFinderModeThePickedKeysPlay)
{
    MainWindowDriver tonvista;
    ASSERT_NO_FATAL_FAILURE(testing::startFinder(tonvista));
    clickKey(tonvista, 2);  // D joins C major's keys
    clickKey(tonvista, 24); // and the highest C, which no chord lights
    EXPECT_EQ(heardOnClick(tonvista, "Blockplaybutton"),
              (std::vector<std::pair<int, int>>{{48, -1}, {50, -1}, {52, -1}, {55, -1}, {72, -1}}));
    EXPECT_EQ(heardOnClick(tonvista, "Arpplaybutton"),
              (std::vector<std::pair<int, int>>{{48, -1}, {50, -1}, {52, -1}, {55, -1}, {72, -1}}));
}

} // namespace
} // namespace tonvista::app
