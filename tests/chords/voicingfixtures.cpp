// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicingfixtures.h"

#include "chords/progressions/progression.h"

#include <gtest/gtest.h>

namespace tonvista::chords::testing {

// Supplies tests with named chord progressions as text, reads such a text into its chords, and
// turns a voicing into pitch classes or a printable line. The table holds text only, so a case has
// to go through chordsOf before there are chords to voice.
std::vector<ProgressionCase> realProgressions()
{
    std::vector<ProgressionCase> cases;
    const char* const twoFiveOnes[] = {
        "Dm7 G7 Cmaj7",     "Ebm7 Ab7 Dbmaj7", "Em7 A7 Dmaj7",   "Fm7 Bb7 Ebmaj7",
        "F#m7 B7 Emaj7",    "Gm7 C7 Fmaj7",    "Abm7 Db7 Gbmaj7", "Am7 D7 Gmaj7",
        "Bbm7 Eb7 Abmaj7",  "Bm7 E7 Amaj7",    "Cm7 F7 Bbmaj7",  "C#m7 F#7 Bmaj7"};
    // The text is repeated in the name, so the twelve keys stay distinct in a failure message.
    for (const char* text : twoFiveOnes)
        cases.push_back({std::string("ii-V-I ") + text, text});
    cases.push_back({"I-vi-IV-V", "C Am F G C"});
    cases.push_back({"12-bar blues", "C7 | F7 | C7 | C7 | F7 | F7 | C7 | C7 | G7 | F7 | C7 | G7"});
    cases.push_back({"minor ii-V-i", "Dm7b5 G7b9 Cm Cm7 | Fm7 Bb7 | Ebmaj7 Abmaj7 | Dm7b5 G7 | Cm"});
    cases.push_back({"slash chords", "C G/B | Am Am/G | F C/E | Dm7 G7 | C"});
    return cases;
}

std::vector<SymbolChord> chordsOf(const std::string& text)
{
    const auto reading = readProgression(text);
    // A failed reading is recorded but does not stop the test, which goes on with an empty list.
    EXPECT_TRUE(reading.ok()) << (reading.ok() ? "" : reading.reason().message);
    std::vector<SymbolChord> chords;
    if (reading.ok())
        for (const ProgressionChord& chord : reading.value().chords)
            chords.push_back(chord.chord);
    return chords;
}

std::set<int> pitchesOf(const Voicing& notes)
{
    std::set<int> pitches;
    // Octave doublings collapse in the set: 60, 64, 67 and 72 give 0, 4 and 7.
    for (int note : notes)
        pitches.insert(note % 12);
    return pitches;
}

std::string notesText(const Voicing& notes)
{
    std::string text;
    for (int note : notes)
        text += (text.empty() ? "" : " ") + std::to_string(note);
    return text;
}

} // namespace tonvista::chords::testing
