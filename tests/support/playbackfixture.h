// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/virtualmidioutputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::midigen::testing {

/// A note on or off as a port received it; a note on with velocity 0 is an off.
struct HeardNote {
    std::uint64_t tick = 0;
    int channel = 0;
    int key = 0;
    bool on = false;

    friend bool operator==(const HeardNote&, const HeardNote&) = default;
};

[[nodiscard]] std::vector<HeardNote> heardNotes(const std::vector<RecordedMessage>& messages);

/// The program changes received, as channel << 8 | program.
[[nodiscard]] std::vector<int> programChanges(const std::vector<RecordedMessage>& messages);

/// Tone generators playing on a virtual-time device installed for the test, each test starting
/// as a new process would, with no component owning MIDI output.
class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest();

    /// Starts the next case of a table as a case of its own begins: nothing heard yet, and no
    /// component owning MIDI output.
    void startCase();

    /// Hands the posted notifications to their components. A notification handled may post the
    /// next (a Done posts the Close), which Qt keeps for its next round.
    static void dispatch();

    /// Moves virtual time on and dispatches what that posted.
    void advance(std::uint64_t ticks);

    /// Plays on, a tick at a time, until the component's stream has closed (at most `limit` ticks);
    /// returns the ticks that took.
    std::uint64_t playToEnd(const TMidiGen& midiGen, std::uint64_t limit = 100'000);

    [[nodiscard]] std::vector<HeardNote> notes() const { return heardNotes(m_system.messages()); }

    VirtualMidiOutputs m_system{2};

private:
    ScopedMidiOutputs m_use{m_system};
};

} // namespace tonvista::midigen::testing
