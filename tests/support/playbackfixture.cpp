// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/playbackfixture.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/renderer/streamevent.h"
#include "midigen/tmidigen.h"

#include <QCoreApplication>

namespace tonvista::midigen::testing {

// Turns the short messages recorded at virtual ports into notes and program changes that a test
// can compare, and moves virtual time for the components under test. Both filters wrap a recorded
// message in a StreamEvent with zeros in front, just to decode its bytes, and keep the recorded
// order. advance moves the clock first and then dispatches, so components react to one step before
// playToEnd takes the next.
std::vector<HeardNote> heardNotes(const std::vector<RecordedMessage>& messages)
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

std::vector<int> programChanges(const std::vector<RecordedMessage>& messages)
{
    std::vector<int> programs;
    for (const RecordedMessage& recorded : messages) {
        const StreamEvent event{0, 0, recorded.message};
        if (event.command() == kProgramChangeStatus)
            programs.push_back(event.channel() << 8 | (event.data1() & 0x7F));
    }
    return programs;
}

PlaybackTest::PlaybackTest() { TMidiGen::forgetMidiOwner(); }

void PlaybackTest::startCase()
{
    m_system.clearMessages();
    TMidiGen::forgetMidiOwner();
}

void PlaybackTest::dispatch()
{
    // Four rounds carry a chain of four notifications; a longer one stays posted until the next
    // dispatch.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents();
}

void PlaybackTest::advance(std::uint64_t ticks)
{
    m_system.advance(ticks);
    dispatch();
}

std::uint64_t PlaybackTest::playToEnd(const TMidiGen& midiGen, std::uint64_t limit)
{
    const std::uint64_t start = m_system.now();
    // Delivers what is already posted, so a stream about to close takes 0 ticks.
    advance(0);
    while (midiGen.IsPlaying() && m_system.now() - start < limit)
        advance(1);
    EXPECT_FALSE(midiGen.IsPlaying()) << "the stream closes";
    return m_system.now() - start;
}

} // namespace tonvista::midigen::testing
