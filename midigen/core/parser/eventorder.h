// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/parser/noteevent.h"

#include <cstddef>
#include <span>
#include <vector>

namespace tonvista::midigen {

/// Negative when `a` goes first, positive when `b` does, 0 when the order of
/// the two is free: the earlier time first, and at one time a program change
/// before anything else, so an instrument change takes effect before the
/// notes that start with it.
[[nodiscard]] constexpr int CompareEvents(const NoteEvent& a, const NoteEvent& b)
{
    if (a.time != b.time)
        return a.time < b.time ? -1 : 1;
    const bool aChange = a.kind == kProgramChangeKind;
    const bool bChange = b.kind == kProgramChangeKind;
    if (aChange != bChange)
        return aChange ? -1 : 1;
    return 0;
}

/// Sorts events with CompareEvents; events that compare equal keep their
/// order, so the result is the same on every run and every platform. It
/// merges the runs already in order, so a list of a few such runs (two
/// ordered lists one after the other, say) is sorted in linear time.
void SortEvents(std::vector<NoteEvent>& events);

/// Merges the runs of `events` that begin at `runs` (ascending, the first at
/// 0), each in order with CompareEvents already, into one list in order in
/// O(n log r) for r runs. Of two events that compare equal, the one of the
/// earlier run goes first, and within a run the order stays.
/// `scratch` is where a run waits while it is merged.
void MergeRuns(std::vector<NoteEvent>& events, std::vector<std::size_t> runs,
               std::vector<NoteEvent>&& scratch = {});

/// Where each run of `events` in order with CompareEvents begins, from 0, as
/// offsets from `offset`.
[[nodiscard]] std::vector<std::size_t> OrderedRuns(std::span<const NoteEvent> events, std::size_t offset = 0);

} // namespace tonvista::midigen
