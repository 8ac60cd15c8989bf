// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progression.h"
#include "chords/progressions/voiceleading.h"

#include "voicingfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tonvista::chords {
namespace {

using testing::chordsOf;
using testing::notesText;
using testing::pitchesOf;

using Case = testing::ProgressionCase;

// The real progressions and a held chord.
std::vector<Case> progressions()
{
    std::vector<Case> cases = testing::realProgressions();
    cases.push_back({"held chord", "Am | % | F G | G | C"});
    return cases;
}

// Each voicing sounds exactly the chord's tones, once each, with the bass lowest, on the
// picture's keys; the first lies near middle C.
TEST(VoiceLeading, SoundsEachToneOnceWithTheBassLowestOnThePicture)
{
    for (const Case& c : progressions()) {
        SCOPED_TRACE(c.name);
        const std::vector<SymbolChord> chords = chordsOf(c.text);
        const std::vector<Voicing> voicings = voiceChords(chords, OneHandStyle::VoiceLed);
        ASSERT_EQ(voicings.size(), chords.size());
        for (std::size_t i = 0; i < chords.size(); ++i) {
            SCOPED_TRACE(chords[i].name);
            const Voicing& v = voicings[i];
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
            EXPECT_EQ(static_cast<int>(v.size()), chords[i].toneCount);
            EXPECT_EQ(pitchesOf(v), pitchesOf(rootPositionVoicing(chords[i])));
            EXPECT_EQ(v.front() % 12, chords[i].bassPitch);
            EXPECT_GE(v.front(), kLowestVoicedNote);
            EXPECT_LE(v.back(), kHighestVoicedNote);
        }
        Voicing higher = rootPositionVoicing(chords.front());
        for (int& note : higher)
            note += 12;
        const bool higherNearer = higher.back() <= kHighestVoicedNote
            && std::abs(higher.front() - kMiddleC) < std::abs(higher.front() - 12 - kMiddleC);
        EXPECT_EQ(voicings.front(), higherNearer ? higher : rootPositionVoicing(chords.front()));
    }
}

// The three promises of the rule, chord by chord, against the chord's root-position voicing
// from the same chord before: a common tone above the new bass never moves (the bass's own
// pitch class sounds only as the bass); no step and no total is larger. The figures of the
// table go to the test's output.
TEST(VoiceLeading, HoldsCommonTonesAndNeverMovesMoreThanRootPosition)
{
    std::printf("%-28s %6s %6s %9s %9s %6s\n", "progression", "led", "root", "led step", "root step", "held");
    for (const Case& c : progressions()) {
        SCOPED_TRACE(c.name);
        const std::vector<SymbolChord> chords = chordsOf(c.text);
        const std::vector<Voicing> led = voiceChords(chords, OneHandStyle::VoiceLed);
        const std::vector<Voicing> root = voiceChords(chords, OneHandStyle::RootPosition);
        int ledTotal = 0;
        int rootTotal = 0;
        int ledStep = 0;
        int rootStep = 0;
        int held = 0;
        for (std::size_t i = 1; i < chords.size(); ++i) {
            SCOPED_TRACE(chords[i].name + " after " + notesText(led[i - 1]) + ": " + notesText(led[i]));
            const Voicing plain = rootPositionVoicing(chords[i]);
            const std::set<int> pitches = pitchesOf(plain);
            for (int old : led[i - 1]) {
                if (pitches.count(old % 12) == 0 || old <= led[i].front() || old % 12 == chords[i].bassPitch)
                    continue;
                EXPECT_NE(std::find(led[i].begin(), led[i].end(), old), led[i].end()) << "common tone " << old;
                ++held;
            }
            EXPECT_LE(largestMovement(led[i - 1], led[i]), largestMovement(led[i - 1], plain));
            EXPECT_LE(totalMovement(led[i - 1], led[i]), totalMovement(led[i - 1], plain));
            ledTotal += totalMovement(led[i - 1], led[i]);
            rootTotal += totalMovement(root[i - 1], root[i]);
            ledStep = std::max(ledStep, largestMovement(led[i - 1], led[i]));
            rootStep = std::max(rootStep, largestMovement(root[i - 1], root[i]));
        }
        std::printf("%-28s %6d %6d %9d %9d %6d\n", c.name.c_str(), ledTotal, rootTotal, ledStep, rootStep, held);
    }
}

TEST(VoiceLeading, LeadsTheTwoFiveOneByTheSmallestSteps)
{
    const std::vector<Voicing> voicings = voiceChords(chordsOf("Dm7 G7 Cmaj7"), OneHandStyle::VoiceLed);
    ASSERT_EQ(voicings.size(), 3u);
    EXPECT_EQ(voicings[0], (Voicing{62, 65, 69, 72}));
    // D and F held, C down to B, the bass down to G; then G and B held, F down to E.
    EXPECT_EQ(voicings[1], (Voicing{55, 62, 65, 71}));
    EXPECT_EQ(voicings[2], (Voicing{48, 55, 64, 71}));
}

TEST(VoiceLeading, RootPositionIsTheWindowsChord)
{
    const std::vector<Voicing> voicings = voiceChords(chordsOf("C G/B Dm7"), OneHandStyle::RootPosition);
    EXPECT_EQ(voicings, (std::vector<Voicing>{{48, 52, 55}, {59, 62, 67}, {50, 53, 57, 60}}));
}

TEST(VoiceLeading, MovementTakesEachNoteFromTheNearestNoteBefore)
{
    EXPECT_EQ(totalMovement({60, 64, 67}, {60, 65, 69}), 3);
    EXPECT_EQ(largestMovement({60, 64, 67}, {60, 65, 69}), 2);
    EXPECT_EQ(totalMovement({60, 64, 67}, {60, 64, 67}), 0);
}

} // namespace
} // namespace tonvista::chords
