// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/parser/playstringnumber.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tonvista::midigen {

/// The note names of the play-string language: 22 entries, each a two-digit
/// semitone followed by a name of one or two characters. "+" and "#" mark a
/// sharp, "-" a flat; there is no C flat, F flat, E sharp or B sharp.
inline constexpr std::string_view kNoteTable =
    "00C01C+01C#02D01D-03D+03D#04E03E-05F06F+06F#07G06G-08G+08G#09A08A-10A+10A#11B10B-";
static_assert(kNoteTable.size() == 81);

namespace detail {

[[nodiscard]] constexpr char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace detail

/// The semitone 0..11 of a note name ("C#", "B-", ...), or -1 when the name
/// is none. The name is looked up, upper-cased, as text in kNoteTable; the
/// two characters before its first occurrence give the semitone, and count
/// as 0 when they are not a number.
[[nodiscard]] constexpr int NoteNameToSemitone(std::string_view name)
{
    // A name longer than the table is in it nowhere.
    if (name.empty() || name.size() > kNoteTable.size())
        return -1;
    std::array<char, kNoteTable.size()> upper{};
    for (std::size_t i = 0; i < name.size(); ++i)
        upper[i] = detail::upperAscii(name[i]);
    const std::size_t at = kNoteTable.find(std::string_view(upper.data(), name.size()));
    if (at == std::string_view::npos)
        return -1;
    if (at < 2)
        return 0;
    const auto semitone = readPlayStringNumber(kNoteTable.substr(at - 2, 2));
    if (!semitone)
        return 0;
    return *semitone < 0 ? -1 : *semitone;
}

static_assert(NoteNameToSemitone("C") == 0 && NoteNameToSemitone("C#") == 1);
static_assert(NoteNameToSemitone("D-") == 1 && NoteNameToSemitone("b-") == 10);
static_assert(NoteNameToSemitone("H") == -1 && NoteNameToSemitone("E#") == -1);
static_assert(NoteNameToSemitone("BB") == -1 && NoteNameToSemitone("C-") == -1);

} // namespace tonvista::midigen
