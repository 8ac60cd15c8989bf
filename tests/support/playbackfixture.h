// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/midicontrollers.h"
#include "midigen/core/streamevent.h"
#include "midigen/tmidigen.h"
#include "tests/support/virtualmidisystem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen::testing {

/// A note on or off as a port received it; a note on with velocity 0 is an off.
struct HeardNote {
    std::uint64_t tick = 0;
    int channel = 0;
    int key = 0;
    bool on = false;

    friend bool operator==(const HeardNote&, const HeardNote&) = default;
};

inline std::vector<HeardNote> heardNotes(const std::vector<RecordedMessage>& messages)
{
    std::vector<HeardNote> notes;
    for (const RecordedMessage& recorded : messages) {
        const StreamEvent event{0, 0, recorded.message};
        if (event.command() != kNoteOnStatus && event.command() != kNoteOffStatus)
            continue;
        const bool on = event.command() == kNoteOnStatus && (event.data2() & 0x7F) != 0;
        notes.push_back({recorded.tick, event.channel(), event.data1() & 0x7F, on});
    }
    return notes;
}

/// The program changes received, as channel << 8 | program.
inline std::vector<int> programChanges(const std::vector<RecordedMessage>& messages)
{
    std::vector<int> programs;
    for (const RecordedMessage& recorded : messages) {
        const StreamEvent event{0, 0, recorded.message};
        if (event.command() == kProgramChangeStatus)
            programs.push_back(event.channel() << 8 | (event.data1() & 0x7F));
    }
    return programs;
}

/// Tone generators playing on a virtual-time device installed for the test, each test starting
/// as a new process would, with no component owning MIDI output.
class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest() { TMidiGen::forgetMidiOwner(); }

    /// Starts the next case of a table as a case of its own begins: nothing heard yet, and no
    /// component owning MIDI output.
    void startCase()
    {
        m_system.clearMessages();
        TMidiGen::forgetMidiOwner();
    }

    /// Hands the posted notifications to their components. A notification handled may post the
    /// next (a Done posts the Close), which Qt keeps for its next round.
    static void dispatch()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
    }

    /// Moves virtual time on and dispatches what that posted.
    void advance(std::uint64_t ticks)
    {
        m_system.advance(ticks);
        dispatch();
    }

    /// Plays on, a tick at a time, until the component's stream has closed (at most `limit` ticks);
    /// returns the ticks that took.
    std::uint64_t playToEnd(const TMidiGen& midiGen, std::uint64_t limit = 100'000)
    {
        const std::uint64_t start = m_system.now();
        advance(0);
        while (midiGen.IsPlaying() && m_system.now() - start < limit)
            advance(1);
        EXPECT_FALSE(midiGen.IsPlaying()) << "the stream closes";
        return m_system.now() - start;
    }

    [[nodiscard]] std::vector<HeardNote> notes() const { return heardNotes(m_system.messages()); }

    VirtualMidiSystem m_system{2};

private:
    ScopedMidiSystem m_use{m_system};
};

} // namespace tonvista::midigen::testing
