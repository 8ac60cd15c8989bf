// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/eventorder.h"

#include <algorithm>
#include <utility>

namespace tonvista::midigen {

namespace {

// Sorts note events by finding the stretches already in order and merging neighbouring ones. Each
// pass writes into the list the pass before read from, so the result may end up in either. Equal
// events neither split a run nor change places.
bool goesBefore(const NoteEvent& a, const NoteEvent& b) { return CompareEvents(a, b) < 0; }

} // namespace

// An empty span still gives one run. If only the third of four events goes before its predecessor,
// offset 10 gives {10, 12}.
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
    // The end closes the last run, so two entries mean one run. Starts 0, 4, 7 of nine events go
    // {0, 4, 7, 9}, {0, 7, 9}, {0, 9}.
    runs.push_back(events.size());

    // Neighbouring runs merged pairwise, back and forth between two lists,
    // until one run is left. std::merge takes the event of the earlier run of
    // two equal ones.
    std::vector<NoteEvent> other = std::move(scratch);
    other.resize(events.size());
    std::vector<NoteEvent>* from = &events;
    std::vector<NoteEvent>* to = &other;
    const auto at = [](std::vector<NoteEvent>* list, std::size_t index) {
        return list->begin() + static_cast<std::ptrdiff_t>(index);
    };
    while (runs.size() > 2) {
        std::vector<std::size_t> merged{0};
        merged.reserve(runs.size() / 2 + 2);
        std::size_t run = 0;
        for (; run + 2 < runs.size(); run += 2) {
            std::merge(at(from, runs[run]), at(from, runs[run + 1]), at(from, runs[run + 1]),
                       at(from, runs[run + 2]), at(to, runs[run]), goesBefore);
            merged.push_back(runs[run + 2]);
        }
        // An odd run out must be copied too, as the next pass reads from the other list.
        if (run + 1 < runs.size()) {
            std::copy(at(from, runs[run]), at(from, runs[run + 1]), at(to, runs[run]));
            merged.push_back(runs[run + 1]);
        }
        runs = std::move(merged);
        std::swap(from, to);
    }
    // True after an odd number of passes.
    if (from != &events)
        events.swap(other);
}

} // namespace tonvista::midigen
