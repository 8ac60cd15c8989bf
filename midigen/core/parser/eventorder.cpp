// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/eventorder.h"

#include <algorithm>
#include <utility>

namespace tonvista::midigen {

namespace {

bool goesBefore(const NoteEvent& a, const NoteEvent& b) { return CompareEvents(a, b) < 0; }

} // namespace

std::vector<std::size_t> OrderedRuns(std::span<const NoteEvent> events, std::size_t offset)
{
    std::vector<std::size_t> runs{offset};
    for (std::size_t i = 1; i < events.size(); ++i)
        if (goesBefore(events[i], events[i - 1]))
            runs.push_back(offset + i);
    return runs;
}

void SortEvents(std::vector<NoteEvent>& events) { MergeRuns(events, OrderedRuns(events)); }

void MergeRuns(std::vector<NoteEvent>& events, std::vector<std::size_t> runs, std::vector<NoteEvent>&& scratch)
{
    if (runs.size() <= 1)
        return;
    runs.push_back(events.size());

    // Neighbouring runs merged pairwise until one is left. The earlier run of
    // a pair moves aside and the two merge forward into its place, never
    // overtaking the later run's next event; of two equal events the earlier
    // run's goes first.
    while (runs.size() > 2) {
        std::vector<std::size_t> merged{0};
        merged.reserve(runs.size() / 2 + 2);
        std::size_t run = 0;
        for (; run + 2 < runs.size(); run += 2) {
            NoteEvent* out = events.data() + runs[run];
            NoteEvent* later = events.data() + runs[run + 1];
            NoteEvent* const laterEnd = events.data() + runs[run + 2];
            scratch.assign(out, later);
            const NoteEvent* earlier = scratch.data();
            const NoteEvent* const earlierEnd = earlier + scratch.size();
            while (earlier != earlierEnd && later != laterEnd)
                *out++ = goesBefore(*later, *earlier) ? *later++ : *earlier++;
            std::copy(earlier, earlierEnd, out);
            merged.push_back(runs[run + 2]);
        }
        if (run + 1 < runs.size())
            merged.push_back(runs[run + 1]);
        runs = std::move(merged);
    }
}

} // namespace tonvista::midigen
