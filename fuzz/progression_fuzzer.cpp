// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a progression. The reader either gives chords that follow one another without
// overlap (and without gap but where N.C. rests), each voiced on the picture's keys with its bass lowest and played by one play string, or
// an error that points into the text.

#include "chords/progressions/progression.h"
#include "chords/progressions/progressionplaystring.h"
#include "chords/progressions/voiceleading.h"
#include "fuzz/fuzzinput.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using tonvista::fuzz::require;
namespace chords = tonvista::chords;

// Reads the input as a progression, then carries an accepted one through voicing and play-string
// generation, requiring properties of the results on the way. Rejected text needs a usable error
// and goes no further. For accepted text, the walk over the chords checks timing and also collects
// the symbols that both voicing loops work from. The first loop voices for one hand and renders
// the result as a play string; the second voices for two hands and checks the notes alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reading = chords::readProgression(text, {3, 4, 400});
    if (!reading.ok()) {
        // Equality is allowed, so an error may point just past the last character, or at position
        // 0 of an empty input.
        require(reading.reason().position <= size, "an error points into the text");
        require(!reading.reason().message.empty(), "an error says why");
        return 0;
    }
    const chords::Progression& progression = reading.value();
    require(!progression.chords.empty(), "a progression has a chord");
    std::size_t lastBar = 0;
    for (const chords::ProgressionSection& section : progression.sections) {
        require(!section.label.empty() && section.bar >= lastBar, "sections have names and come in the order they play");
        // The start is in beats from bar 0: with four beats to a bar, bar 2 starts at 8.
        require(section.start == static_cast<double>(section.bar) * progression.meter.beatsPerBar, "a section starts its bar");
        lastBar = section.bar;
    }
    std::vector<chords::SymbolChord> symbols;
    int end = 0;
    for (const chords::ProgressionChord& chord : progression.chords) {
        // A chord at tick 10 lasting 5 lets the next start at 15 or later, but not at 14.
        require(chord.startTick >= end && chord.ticks >= 1, "each chord starts where the one before ends or later, after a rest");
        end = chord.startTick + chord.ticks;
        symbols.push_back(chord.chord);
    }
    for (const chords::OneHandStyle style : {chords::OneHandStyle::VoiceLed, chords::OneHandStyle::RootPosition}) {
        const std::vector<chords::Voicing> voicings = chords::voiceChords(symbols, style);
        require(voicings.size() == symbols.size(), "one voicing a chord");
        for (std::size_t i = 0; i < voicings.size(); ++i) {
            const chords::Voicing& v = voicings[i];
            // The empty test has to come first, as front() and back() below need a note. Equal
            // neighbours count as ascending.
            require(!v.empty() && std::is_sorted(v.begin(), v.end()), "a voicing is ascending");
            require(v.front() >= chords::kLowestVoicedNote && v.back() <= chords::kHighestVoicedNote,
                    "a voicing lies on the picture's keys");
            // The remainder drops the octave: a lowest note of 43 matches a bass pitch of 7.
            require(v.front() % 12 == symbols[i].bassPitch, "the bass is lowest");
        }
        require(!chords::progressionPlayString(progression, voicings, chords::PlayPattern::Arpeggio).empty(),
                "the progression plays");
    }
    for (const chords::VoicingStyle style : chords::kVoicingStyles) {
        const std::vector<chords::HandVoicing> hands = chords::voiceHands(symbols, style);
        require(hands.size() == symbols.size(), "two hands a chord");
        for (std::size_t i = 0; i < hands.size(); ++i) {
            const chords::Voicing& left = hands[i].left;
            const chords::Voicing& right = hands[i].right;
            require(!left.empty() && !right.empty(), "each hand plays");
            require(std::is_sorted(left.begin(), left.end()) && std::is_sorted(right.begin(), right.end()),
                    "each hand is ascending");
            require(left.front() % 12 == symbols[i].bassPitch, "the bass is lowest");
            // Strictly below, so the hands may not share a note either; the Root style is exempt.
            require(left.back() < right.front() || style == chords::VoicingStyle::Root, "the hands do not cross");
            require(left.front() >= 0 && right.back() <= 127, "every note is a MIDI note");
        }
    }
    return 0;
}
