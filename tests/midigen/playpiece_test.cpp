// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the component queues is the piece that renderPlayString and renderPlayNote render, whether
// it renders the piece itself or is handed it.
#include "midigen/core/renderer/renderedpiece.h"
#include "midigen/tmidigen.h"
#include "tests/support/playbackfixture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::PlaybackTest;

using PlayPiece = PlaybackTest;

// std::span has no operator==, so the bytes are copied into a vector that EXPECT_EQ can compare
// and print.
std::vector<std::uint8_t> bytes(std::span<const std::uint8_t> span) { return {span.begin(), span.end()}; }

TEST_F(PlayPiece, TheComponentQueuesTheRenderedStream)
{
    struct Case {
        const char* name;
        std::string text;
        // When set, text is ignored. 131 and -5 lie outside the MIDI key range of 0 to 127, so
        // both routes must treat such numbers alike.
        std::optional<std::int32_t> note; // PlayNote's number instead of the text
        TMGChannel channel;
        bool handed; // rendered first and handed to PlayPiece
    } const cases[] = {
        {"chord", "C4,E4,G4", {}, mgCh03, false},
        {"arpeggio", "I24,C4,20;E4,40;G4", {}, mgCh03, false},
        {"percussion channel", "N36,20;N38", {}, mgCh10, false},
        {"note", "", 131, mgCh03, false},
        {"chord handed", "C4,E4,G4", {}, mgCh03, true},
        {"note handed", "", -5, mgCh10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        TMidiGen midiGen;
        midiGen.setChannel(c.channel);
        midiGen.setPitchBend(-80);
        midiGen.setVolume(70);
        // The properties are read from midiGen at each call, so the channel, bend and volume have
        // to be set before the first one.
        const auto render = [&c, &midiGen] {
            return c.note ? renderPlayNote(*c.note, midiGen.properties())
                          : renderPlayString(c.text, midiGen.properties());
        };
        // This copy is kept for the comparison; a handed case renders a second one to give away.
        const RenderedPiece piece = render();
        // handed is tested first, so "note handed" goes through PlayPiece although it has a note.
        const bool played = c.handed ? midiGen.PlayPiece(render())
                            : c.note ? midiGen.PlayNote(*c.note)
                                     : midiGen.PlayString(c.text);
        ASSERT_TRUE(played);
        EXPECT_EQ(bytes(midiGen.eventBuffer()), bytes(piece.stream.bytes()));
        EXPECT_EQ(midiGen.currentChannel(), c.channel);
        // midiGen is destroyed at the end of each iteration, so its piece is played out before
        // that.
        playToEnd(midiGen);
    }
}

// No item of "XYZ" makes an event. One component refuses it by both routes in turn, and the checks
// after them show that neither refusal left it busy, with bytes in its buffer or with a stream
// open.
TEST_F(PlayPiece, APieceWithoutEventsIsRefusedAndLeavesTheComponentReady)
{
    TMidiGen midiGen;
    EXPECT_FALSE(midiGen.PlayPiece(renderPlayString("XYZ", midiGen.properties())));
    EXPECT_FALSE(midiGen.PlayString("XYZ"));
    EXPECT_TRUE(midiGen.readyForRequest());
    EXPECT_FALSE(midiGen.IsPlaying());
    EXPECT_EQ(midiGen.eventBufferLength(), 0U);
    EXPECT_EQ(m_system.openStreamCount(), 0);
}

} // namespace
} // namespace tonvista::midigen
