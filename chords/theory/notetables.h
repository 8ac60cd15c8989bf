// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tonvista::chords {

/// Keys of the drawn keyboard: 0 is the lowest C, 24 the C two octaves above.
inline constexpr int kKeyCount = 25;
/// Slots of `tones`; a chord uses at most 8 of them (7 tones, and a slash bass below).
inline constexpr int kToneSlots = 11;

/// Each key named with sharps.
inline constexpr std::array<std::string_view, kKeyCount> sharpnames{
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B",
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};

/// Each key named with flats.
inline constexpr std::array<std::string_view, kKeyCount> flatnames{
    "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B",
    "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C"};

/// Each key as a note of the play-string language (sharps, octave 4 from key 0).
inline constexpr std::array<std::string_view, kKeyCount> keynotes{
    "C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4",
    "C5", "C#5", "D5", "D#5", "E5", "F5", "F#5", "G5", "G#5", "A5", "A#5", "B5", "C6"};

/// 1 for a black key, 0 for a white key.
inline constexpr std::array<int, kKeyCount> blackkeys{
    0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0,
    0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0};

/// Left edge of each key in the keyboard picture, in pixels.
inline constexpr std::array<int, kKeyCount> keyx{
    0, 20, 30, 50, 60, 90, 110, 120, 140, 150, 170, 180,
    210, 230, 240, 260, 270, 300, 320, 330, 350, 360, 380, 390, 420};

/// General MIDI program (from 0) behind each entry of the instrument list.
inline constexpr std::array<std::uint8_t, 10> instrumentmap{0, 1, 3, 4, 5, 6, 16, 17, 19, 20};

/// The instrument list's entries, in list order.
inline constexpr std::array<std::string_view, 10> instrumentnames{
    "AcousticGrandPiano", "BrightAcousticPiano", "HonkyTonkPiano", "ElectricPiano1",
    "ElectricPiano2", "Harpsicord", "DrawbarOrgan", "PercussiveOrgan", "ChurchOrgan",
    "ReedOrgan"};

inline constexpr std::string_view versiontext = "2.0";

/// Index 0..11 at which `name` stands in `sharpnames` or `flatnames`, if it
/// does (each name stands at one index only). Exact, case-sensitive comparison.
[[nodiscard]] constexpr std::optional<int> findNoteIndex(std::string_view name)
{
    for (int j = 0; j < 12; ++j) {
        const auto k = static_cast<std::size_t>(j);
        if (name == sharpnames[k] || name == flatnames[k])
            return j;
    }
    return std::nullopt;
}

/// findNoteIndex(), 0 for a name in neither table.
[[nodiscard]] constexpr int noteindex(std::string_view name) { return findNoteIndex(name).value_or(0); }

/// Whether `name` stands in `sharpnames` or `flatnames`.
[[nodiscard]] constexpr bool isNoteName(std::string_view name) { return findNoteIndex(name).has_value(); }

static_assert(noteindex("C#") == 1 && noteindex("Db") == 1 && noteindex("Bb") == 10);
static_assert(noteindex("") == 0 && noteindex("c") == 0);

} // namespace tonvista::chords
