// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/progressions/progression.h"
#include "chords/progressions/progressionplaystring.h"
#include "chords/voicing/handvoicing.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/renderer/renderedpiece.h"

#include <cstdint>
#include <vector>

namespace tonvista::performance {

/// How hard each hand strikes its keys, as MIDI velocities 1 to 127.
struct Touch {
    int left = 84;
    int right = 96;

    friend bool operator==(const Touch&, const Touch&) = default;
};

inline constexpr int kSoftestTouch = 1;
inline constexpr int kHardestTouch = 127;
/// The reverb a progression sounds with, the main window's (its piano's hall).
inline constexpr std::int32_t kProgressionReverb = 100;
/// Ticks after a chord is struck until the pedal goes down again: a legato pedal, lifted as the
/// new chord is struck so the old one stops, pressed again once the new notes sound.
inline constexpr int kPedalDelay = 5;

/// What the piece is played with besides the progression and its voicings.
struct PerformanceOptions {
    chords::PlayPattern pattern = chords::PlayPattern::Block;
    Touch touch;
};

/// The sound settings of a progression's piece: `sound` (instrument, channel, volume, ...) with
/// the main window's reverb and the pedal up at the start, as it is worked chord by chord.
[[nodiscard]] midigen::MidiGenProperties progressionSound(midigen::MidiGenProperties sound);

/// The progression played as a pianist plays it: each chord's notes as the play pattern strikes
/// them, the left hand's at its touch and the right hand's at its own; the sustain pedal pressed
/// kPedalDelay ticks after each chord is struck (sooner in a shorter chord) and lifted as the
/// next is struck (after the old notes end, before the new ones start), and at the end; a chord
/// without notes (a rest) leaves it up. The first note of each chord carries the callback flag,
/// so played, the tone generator reports the start of the pass and then the start of each chord
/// that sounds.
/// The properties are taken as given; progressionSound() makes them a progression's.
[[nodiscard]] midigen::RenderedPiece performProgression(const chords::Progression& progression,
                                                        const std::vector<chords::HandVoicing>& hands,
                                                        const PerformanceOptions& options,
                                                        const midigen::MidiGenProperties& properties);

} // namespace tonvista::performance
