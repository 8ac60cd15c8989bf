// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progressionplaystring.h"

#include <algorithm>
#include <cassert>

namespace tonvista::chords {

namespace {

inline constexpr int kArpeggioStep = 20;

[[maybe_unused]] inline constexpr int kHighestKey = 127; // read by the assertion only

// The note as the play string names it: its sharp name and octave, 12 x octave + semitone.
void appendNote(std::string& text, int delay, int note, int duration)
{
    assert(note >= 0 && note <= kHighestKey);
    text += std::to_string(delay);
    text += ';';
    text += sharpnames[static_cast<std::size_t>(note % 12)];
    text += std::to_string(note / 12);
    text += ';';
    text += std::to_string(duration);
    text += ',';
}

} // namespace

// A delay counts from the start of the item before, so each note's delay is the time since
// the note written before it.
std::string progressionPlayString(const Progression& progression, const std::vector<Voicing>& voicings,
                                  PlayPattern pattern)
{
    assert(voicings.size() == progression.chords.size());
    std::string text;
    int previousStart = 0;
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        const ProgressionChord& chord = progression.chords[i];
        const Voicing& notes = voicings[i];
        const int count = static_cast<int>(notes.size());
        if (count == 0) // a rest
            continue;
        const int step = pattern == PlayPattern::Arpeggio ? std::min(kArpeggioStep, chord.ticks / count) : 0;
        for (int k = 0; k < count; ++k) {
            const int start = chord.startTick + k * step;
            appendNote(text, start - previousStart, notes[static_cast<std::size_t>(k)], chord.ticks - k * step);
            previousStart = start;
        }
    }
    return text;
}

} // namespace tonvista::chords
