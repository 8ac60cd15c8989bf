// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/parser/noteevent.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tonvista::midigen {

/// The note offs of a piece's notes that have a length, as the parser makes
/// them. A note ends at its start plus its length and the starts come in time
/// order, so the offs of notes of one length are in time order already:
/// merging the lists of the k lengths orders them all in O(n log k), linear
/// for the few lengths of a piece.
class NoteEnds {
public:
    /// Room for the offs of `capacity` notes.
    explicit NoteEnds(std::size_t capacity);

    /// The off of a note `length` ticks long (length > 0), after the offs of
    /// every note that started before it.
    void add(const NoteEvent& off, std::int64_t length);

    /// The offs merged with `starts`: the events made at the time of their
    /// item (program changes, note ons, offs of notes without length), in the
    /// order they were made, which is time order. The result is the stable
    /// sort of all of them in the order they were made: at one time an off
    /// goes before a start (its note started earlier), and of two offs the one
    /// of the longer note (it started earlier).
    [[nodiscard]] std::vector<NoteEvent> mergedWith(std::vector<NoteEvent> starts) &&;

private:
    std::vector<NoteEvent> m_offs;
    /// The length list of each off, and each list's length and size.
    std::vector<std::uint32_t> m_list;
    std::vector<std::int64_t> m_lengths;
    std::vector<std::size_t> m_sizes;
    std::unordered_map<std::int64_t, std::uint32_t> m_listOf;
    std::int64_t m_lastLength = 0;
    std::uint32_t m_lastList = 0;
};

} // namespace tonvista::midigen
