// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/noteends.h"

#include "midigen/core/parser/eventorder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tonvista::midigen {

NoteEnds::NoteEnds(std::size_t capacity)
{
    m_offs.reserve(capacity);
    m_list.reserve(capacity);
}

void NoteEnds::add(const NoteEvent& off, std::int64_t length)
{
    // Neighbouring notes mostly have one length; the table is for the rest.
    if (length != m_lastLength) {
        const auto [at, added] = m_listOf.try_emplace(length, static_cast<std::uint32_t>(m_lengths.size()));
        if (added) {
            m_lengths.push_back(length);
            m_sizes.push_back(0);
        }
        m_lastLength = length;
        m_lastList = at->second;
    }
    m_offs.push_back(off);
    m_list.push_back(m_lastList);
    ++m_sizes[m_lastList];
}

std::vector<NoteEvent> NoteEnds::mergedWith(std::vector<NoteEvent> starts) &&
{
    if (m_offs.empty()) {
        SortEvents(starts);
        return starts;
    }
    // One list after the other, the longest notes' first and the starts last,
    // as MergeRuns lets the earlier run go first.
    std::vector<std::uint32_t> byLength(m_lengths.size());
    std::iota(byLength.begin(), byLength.end(), 0u);
    std::sort(byLength.begin(), byLength.end(),
              [this](std::uint32_t a, std::uint32_t b) { return m_lengths[a] > m_lengths[b]; });
    std::vector<std::size_t> runs;
    std::vector<std::size_t> next(m_lengths.size());
    std::size_t at = 0;
    for (const std::uint32_t list : byLength) {
        runs.push_back(at);
        next[list] = at;
        at += m_sizes[list];
    }
    // Laid out in the starts' own list, which the parser made long enough.
    const std::size_t startCount = starts.size();
    std::vector<NoteEvent> events = std::move(starts);
    events.resize(m_offs.size() + startCount);
    std::move_backward(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(startCount), events.end());
    for (std::size_t i = 0; i < m_offs.size(); ++i)
        events[next[m_list[i]]++] = m_offs[i];
    std::vector<std::uint32_t>().swap(m_list);
    if (startCount > 0) {
        // Out of order only where a program change follows a note on its tick.
        const std::vector<std::size_t> startRuns = OrderedRuns(std::span(events).subspan(at), at);
        runs.insert(runs.end(), startRuns.begin(), startRuns.end());
    }
    MergeRuns(events, std::move(runs), std::move(m_offs));
    return events;
}

} // namespace tonvista::midigen
