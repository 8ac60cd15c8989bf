// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A piece longer than one stream buffer, handed whole to the component, plays all of it, buffer
// after buffer, at its own times, every pass; one live request of the same text keeps its limit.
#include "midigen/core/renderer/renderedpiece.h"
#include "midigen/core/renderer/streambuffer.h"
#include "midigen/stream/midistream.h"
#include "midigen/tmidigen.h"
#include "tests/support/playbackfixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::HeardNote;
using testing::PlaybackTest;

using LongPiece = PlaybackTest;

constexpr int kNotes = 20'000;

// kNotes notes, one a tick, each two ticks long, climbing through two octaves and again: 40,000
// events and more, eight buffers.
std::string longPlayString()
{
    std::string text;
    for (int index = 0; index < kNotes; ++index)
        text += "1;N" + std::to_string(48 + index % 25) + ";2,";
    return text;
}

// The notes as the piece's events give them, with the tick of the first one as 0.
std::vector<HeardNote> expectedNotes(const RenderedPiece& piece)
{
    std::vector<HeardNote> notes;
    for (const NoteEvent& event : piece.events)
        if (event.kind == kNoteOnKind || event.kind == kNoteOffKind)
            notes.push_back({static_cast<std::uint64_t>(event.time), event.channel, event.value,
                             event.kind == kNoteOnKind});
    const std::uint64_t first = notes.front().tick;
    for (HeardNote& note : notes)
        note.tick -= first;
    return notes;
}

std::vector<HeardNote> fromFirst(std::vector<HeardNote> notes, std::uint64_t first)
{
    for (HeardNote& note : notes)
        note.tick -= first;
    return notes;
}

TEST_F(LongPiece, PlaysWholeBufferAfterBufferAtItsTimes)
{
    TMidiGen midiGen;
    midiGen.setLoops(2);
    RenderedPiece piece = renderPlayString(longPlayString(), midiGen.properties(), StreamLimit::WholePiece);
    ASSERT_FALSE(piece.stream.droppedEvents());
    ASSERT_GT(piece.stream.count(), 7 * kMaxStreamEvents);
    const std::vector<HeardNote> expected = expectedNotes(piece);
    ASSERT_EQ(expected.size(), 2U * kNotes);

    ASSERT_TRUE(midiGen.PlayPiece(std::move(piece)));
    playToEnd(midiGen);
    const std::vector<HeardNote> heard = notes();
    ASSERT_EQ(heard.size(), 2 * expected.size()) << "every note on and off, both passes";
    const std::vector<HeardNote> first(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(expected.size()));
    const std::vector<HeardNote> second(heard.begin() + static_cast<std::ptrdiff_t>(expected.size()), heard.end());
    EXPECT_EQ(fromFirst(first, first.front().tick), expected);
    EXPECT_EQ(fromFirst(second, second.front().tick), expected);
    EXPECT_TRUE(m_system.soundingNotes().empty());
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_TRUE(midiGen.readyForRequest());
    EXPECT_EQ(midiGen.eventBufferLength(), 0U);
}

// Stopped, or its device gone, in a later buffer: the piece ends there, whatever Loops says, and
// the component is ready for the next request.
TEST_F(LongPiece, EndsInALaterBufferWhenStoppedOrItsDeviceGoes)
{
    for (const bool unplug : {false, true}) {
        SCOPED_TRACE(unplug ? "the device goes" : "stopped");
        startCase();
        TMidiGen midiGen;
        midiGen.setLoops(0);
        ASSERT_TRUE(midiGen.PlayPiece(renderPlayString(longPlayString(), midiGen.properties(), StreamLimit::WholePiece)));
        advance(0);
        advance(kNotes / 2); // well into the piece's fourth buffer
        ASSERT_TRUE(midiGen.IsPlaying());
        const std::size_t heardBefore = notes().size();
        if (unplug)
            m_system.unplug(kEmbeddedSynthesizer);
        else
            midiGen.Stop();
        dispatch();
        EXPECT_FALSE(midiGen.IsPlaying());
        advance(kNotes);
        EXPECT_EQ(notes().size(), heardBefore) << "nothing after the end";
        EXPECT_TRUE(m_system.soundingNotes().empty());
        EXPECT_EQ(m_system.openStreamCount(), 0);
        EXPECT_TRUE(midiGen.readyForRequest());
        m_system.plugIn(kEmbeddedSynthesizer);
    }
}

TEST_F(LongPiece, OneLiveRequestPlaysTheFirstBufferOnly)
{
    TMidiGen midiGen;
    ASSERT_TRUE(midiGen.PlayString(longPlayString()));
    EXPECT_EQ(midiGen.eventCount(), kMaxStreamEvents);
    playToEnd(midiGen);
    EXPECT_LT(notes().size(), kMaxStreamEvents);
}

} // namespace
} // namespace tonvista::midigen
