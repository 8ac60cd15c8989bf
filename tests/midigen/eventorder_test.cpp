// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/eventorder.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::off;
using testing::on;
using testing::program;

// What SortEvents must give: the stable sort of the events as they are.
std::vector<NoteEvent> stablySorted(std::vector<NoteEvent> events)
{
    std::stable_sort(events.begin(), events.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return CompareEvents(a, b) < 0; });
    return events;
}

TEST(SortEvents, SortsRunsAndKeepsTheOrderOfEqualEvents)
{
    const std::vector<NoteEvent> cases[] = {
        {},
        {on(5, 1)},
        {on(0, 1), off(0, 1), on(0, 2), off(3, 2)},
        // Two ordered lists one after the other, ties across them.
        {on(0, 1), on(10, 2), off(20, 1), off(30, 2), on(0, 3), off(10, 3), on(20, 4), off(30, 4)},
        // A program change after notes on its tick goes first.
        {on(0, 1), on(0, 2), program(0, 7), program(0, 8), off(50, 1), program(50, 9)},
        {off(9, 1), off(8, 2), off(7, 3), off(6, 4), off(5, 5), off(4, 6), off(3, 7)},
        {on(2, 1), on(1, 2), on(2, 3), on(1, 4), on(2, 5), on(1, 6), off(1, 7)},
    };
    for (const std::vector<NoteEvent>& events : cases) {
        std::vector<NoteEvent> sorted = events;
        SortEvents(sorted);
        EXPECT_EQ(sorted, stablySorted(events));
    }
}

TEST(SortEvents, GivesTheStableSortOfRandomLists)
{
    std::mt19937 random(15);
    for (int round = 0; round < 400; ++round) {
        // Few times and kinds, so that most events tie with others; some
        // lists made of ordered runs, some in no order at all.
        const auto size = std::uniform_int_distribution<std::size_t>(0, 300)(random);
        const int runs = std::uniform_int_distribution<int>(1, round % 2 == 0 ? 4 : 300)(random);
        std::vector<NoteEvent> events;
        for (int run = 0; run < runs && events.size() < size; ++run) {
            std::vector<NoteEvent> part(std::min(size - events.size(), size / static_cast<std::size_t>(runs) + 1));
            for (std::size_t i = 0; i < part.size(); ++i) {
                const auto kind = std::array{kProgramChangeKind, kNoteOnKind, kNoteOffKind}[random() % 3];
                part[i] = {static_cast<std::int64_t>(random() % 12), kind, static_cast<std::int16_t>(events.size() + i), 0};
            }
            if (round % 2 == 0)
                part = stablySorted(part);
            events.insert(events.end(), part.begin(), part.end());
        }
        SCOPED_TRACE(round);
        std::vector<NoteEvent> sorted = events;
        SortEvents(sorted);
        ASSERT_EQ(sorted, stablySorted(events));
    }
}

TEST(MergeRuns, LetsTheEarlierRunGoFirst)
{
    // Runs at 0, 2 and 5; equal events from all three on tick 1.
    std::vector<NoteEvent> events{on(1, 1), off(4, 1), on(0, 2), on(1, 2), off(1, 2), program(1, 3), on(1, 3)};
    MergeRuns(events, {0, 2, 5});
    EXPECT_EQ(events, (std::vector<NoteEvent>{on(0, 2), program(1, 3), on(1, 1), on(1, 2), off(1, 2), on(1, 3),
                                              off(4, 1)}));
}

} // namespace
} // namespace tonvista::midigen
