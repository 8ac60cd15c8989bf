// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The component reports each played event that carries the callback flag, at the tick it plays.
#include "midigen/core/renderer/renderedpiece.h"
#include "midigen/core/renderer/streamevent.h"
#include "midigen/tmidigen.h"
#include "tests/support/playbackfixture.h"

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
namespace {

using PositionReached = testing::PlaybackTest;

TEST_F(PositionReached, ComesForEachFlaggedEventAtItsTickAndNotAtTheClose)
{
    TMidiGen midiGen;
    std::vector<std::uint64_t> reached;
    QObject::connect(&midiGen, &TMidiGen::PositionReached, [&] { reached.push_back(m_system.now()); });

    // The renderer flags the first event; flag the note that starts 30 ticks later as well.
    RenderedPiece piece = renderPlayString("C4,30;E4", midiGen.properties());
    std::vector<StreamEvent> events = piece.stream.events();
    std::uint64_t time = 0;
    for (StreamEvent& event : events) {
        time += event.delta;
        if (time == 30)
            event.word |= kCallbackFlag;
    }
    piece.stream.clear();
    for (const StreamEvent& event : events)
        ASSERT_TRUE(piece.stream.append(event));

    const std::uint64_t start = m_system.now();
    ASSERT_TRUE(midiGen.PlayPiece(std::move(piece)));
    playToEnd(midiGen);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[1] - reached[0], 30u);
    EXPECT_LE(reached[0] - start, 1u);
    EXPECT_FALSE(midiGen.IsPlaying());
}

} // namespace
} // namespace tonvista::midigen
