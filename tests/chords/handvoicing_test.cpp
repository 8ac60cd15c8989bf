// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progression.h"
#include "chords/progressions/voiceleading.h"
#include "chords/voicing/chordcontent.h"
#include "chords/voicing/handvoicing.h"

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

// The real progressions, two standards and a tune of 9ths, 13ths and altered dominants.
std::vector<Case> progressions()
{
    std::vector<Case> cases = testing::realProgressions();
    cases.push_back({"Let It Be", "C G | Am F | C G | F C | C G | Am F | C G | F C"});
    cases.push_back({"Autumn Leaves", "Cm7 | F7 | Bbmaj7 | Ebmaj7 | Am7b5 | D7 | Gm | Gm"});
    cases.push_back({"9ths, 13ths, altered", "Cmaj9 | A7b9 | Dm9 | G13 | Em7 A7#9 | Dm9 G7b13 | C6/9 | F#7(#9) B7#5 | "
                                              "Em11 | C13 | F7#11 | Bb13 | Eb7b9 | Abmaj9 | Dbmaj7#11 | C7sus4 C7"});
    return cases;
}

int pitchOf(const ChordContent& content, ToneRole role)
{
    const auto tone = content.find(role);
    return tone ? tone->pitch : -1;
}

// What each style promises to sound, chord by chord: the bass lowest; the 3rd (or suspended tone)
// and 7th (or 6th) in every style but triads, which sound the triad; rootless voicings never the
// root and four notes on a 7th chord; no tone but the chord's (the rootless 9th and 13th aside).
void expectPromisedPitches(VoicingStyle style, const SymbolChord& chord, const HandVoicing& hands)
{
    const ChordContent content = chordContent(chord);
    const std::set<int> right = pitchesOf(hands.right);
    const std::set<int> all = pitchesOf(hands.notes());
    EXPECT_EQ(hands.notes().front() % 12, chord.bassPitch);
    std::set<int> chordPitches{chord.bassPitch};
    for (const VoicedTone& tone : content.tones)
        chordPitches.insert(tone.pitch);
    if (style == VoicingStyle::Rootless) {
        chordPitches.insert((chord.rootPitch + 2) % 12);
        chordPitches.insert((chord.rootPitch + 9) % 12);
    }
    for (int pitch : all) {
        EXPECT_TRUE(chordPitches.count(pitch)) << "pitch class " << pitch << " is no tone of the chord";
    }

    const int third = std::max(pitchOf(content, ToneRole::Third), pitchOf(content, ToneRole::Suspended));
    const int seventh = std::max(pitchOf(content, ToneRole::Seventh), pitchOf(content, ToneRole::Sixth));
    if (style == VoicingStyle::Triads) {
        EXPECT_TRUE(right.count(chord.rootPitch));
        if (third >= 0) {
            EXPECT_TRUE(right.count(third));
        }
        return;
    }
    if (third >= 0) {
        EXPECT_TRUE(all.count(third)) << "no 3rd";
    }
    if (seventh >= 0) {
        EXPECT_TRUE(all.count(seventh)) << "no 7th";
    }
    const bool diminished = content.has(ToneRole::Third, -1) && content.has(ToneRole::Fifth, -1);
    if (style == VoicingStyle::Rootless && third >= 0 && seventh >= 0 && !diminished) {
        EXPECT_EQ(hands.right.size(), 4u);
        EXPECT_FALSE(right.count(chord.rootPitch)) << "a root in a rootless voicing";
    }
}

// The sounds the rules forbid: a natural 11th against a major 3rd, the 5th with a b13, a b9 a
// semitone above a root or within an octave of the bass's root, a #9 under the 3rd, more than one
// semitone between neighbouring right-hand notes.
void expectNoForbiddenIntervals(const SymbolChord& chord, const HandVoicing& hands)
{
    const ChordContent content = chordContent(chord);
    const std::set<int> right = pitchesOf(hands.right);
    if (content.has(ToneRole::Third, 0)) {
        EXPECT_FALSE(right.count((chord.rootPitch + 5) % 12)) << "a natural 11th against the major 3rd";
    }
    if (content.has(ToneRole::Thirteenth, -1)) {
        EXPECT_FALSE(right.count((chord.rootPitch + 7) % 12)) << "the 5th with a b13";
    }
    int semitones = 0;
    for (std::size_t k = 1; k < hands.right.size(); ++k)
        semitones += hands.right[k] - hands.right[k - 1] == 1 ? 1 : 0;
    EXPECT_LE(semitones, 1);
    const Voicing all = hands.notes();
    for (int note : hands.right) {
        const int above = (note - chord.rootPitch + 120) % 12;
        const bool ninth = content.has(ToneRole::Ninth, above - 2) && above >= 1 && above <= 3;
        if (!ninth)
            continue;
        for (int low : all)
            if (low % 12 == chord.rootPitch && low < note) {
                EXPECT_GT(note - low, above == 1 ? 1 : 0) << "a b9 a semitone above the root";
            }
        for (int low : hands.left)
            if (low % 12 == chord.rootPitch) {
                EXPECT_GT(note - low, 12) << "a 9th within an octave of the root";
            }
        if (above == 3)
            for (int other : hands.right)
                if ((other - chord.rootPitch + 120) % 12 == 4) {
                    EXPECT_GT(note, other) << "a #9 under the 3rd";
                }
    }
}

struct Figures {
    int held = 0;
    int common = 0;
    int movement = 0;
    int leap = 0;

    // The right hand's step from `before` to `now`: its common tones, those held, its movement.
    void add(const Voicing& before, const Voicing& now)
    {
        const std::set<int> pitches = pitchesOf(now);
        for (int old : before) {
            if (!pitches.count(old % 12))
                continue;
            ++common;
            held += std::find(now.begin(), now.end(), old) != now.end() ? 1 : 0;
        }
        movement += voiceMovement(before, now);
        leap = std::max(leap, largestVoiceStep(before, now));
    }

    void print(const char* name) const
    {
        std::printf("%-22s %5d of %4d %10d %8d\n", name, held, common, movement, leap);
    }
};

// The styles whose right hand moves freely within an octave; the others keep a fixed shape
// (drop2, the A and B forms, a two-note shell, an open hand over a tenth), which now and then
// moves a common tone or a voice further than a root-position stack would.
bool ledFreely(VoicingStyle style) { return style == VoicingStyle::Close || style == VoicingStyle::Triads; }

// The figures of the table go to the test's output: before, the one-hand voice leading of the
// picture's two octaves (its whole voicing as the hand), then each style's right hand.
TEST(HandVoicing, EveryStyleKeepsItsRulesOverRealProgressions)
{
    std::printf("%-22s %12s %10s %8s\n", "style", "held", "movement", "leap");
    Figures before;
    for (const Case& c : progressions()) {
        const std::vector<Voicing> oneHand = voiceChords(chordsOf(c.text), OneHandStyle::VoiceLed);
        for (std::size_t i = 1; i < oneHand.size(); ++i)
            before.add(oneHand[i - 1], oneHand[i]);
    }
    before.print("one hand (before)");
    for (VoicingStyle style : kVoicingStyles) {
        SCOPED_TRACE(std::string(voicingStyleName(style)));
        Figures figures;
        for (const Case& c : progressions()) {
            SCOPED_TRACE(c.name);
            const std::vector<SymbolChord> chords = chordsOf(c.text);
            const std::vector<HandVoicing> voicings = voiceHands(chords, style);
            ASSERT_EQ(voicings.size(), chords.size());
            for (std::size_t i = 0; i < chords.size(); ++i) {
                const HandVoicing& hands = voicings[i];
                if (i > 0)
                    figures.add(voicings[i - 1].right, hands.right);
                if (style == VoicingStyle::Root)
                    continue;
                SCOPED_TRACE(chords[i].name + ": " + notesText(hands.left) + " | " + notesText(hands.right));
                ASSERT_FALSE(hands.left.empty());
                ASSERT_FALSE(hands.right.empty());
                EXPECT_TRUE(std::is_sorted(hands.left.begin(), hands.left.end()));
                EXPECT_TRUE(std::is_sorted(hands.right.begin(), hands.right.end()));
                EXPECT_GE(hands.left.front(), kLowestLeftNote);
                EXPECT_LE(hands.left.front(), kHighestLeftNote);
                EXPECT_LE(hands.left.back(), std::max(kHighestLeftNote, kHighestSpreadBass + 16));
                EXPECT_GE(hands.right.front(), kLowestRightNote);
                EXPECT_LE(hands.right.back(), kHighestRightNote);
                EXPECT_GT(hands.right.front(), hands.left.back());
                double sum = 0;
                for (int note : hands.right)
                    sum += note;
                const double centre = sum / static_cast<double>(hands.right.size());
                EXPECT_GE(centre, kLowestRightCentre);
                EXPECT_LE(centre, kHighestRightCentre);
                expectPromisedPitches(style, chords[i], hands);
                expectNoForbiddenIntervals(chords[i], hands);
                if (i == 0 || !ledFreely(style))
                    continue;
                const Voicing& last = voicings[i - 1].right;
                SCOPED_TRACE("after " + notesText(last));
                const std::set<int> now = pitchesOf(hands.right);
                // A common tone stays, unless it is the new chord's 9th within an octave of the
                // bass's root, where a 9th would not sound as one.
                const ChordContent content = chordContent(chords[i]);
                for (int old : last) {
                    const int above = (old - chords[i].rootPitch + 120) % 12;
                    const bool lowNinth = above >= 1 && above <= 3 && content.has(ToneRole::Ninth, above - 2)
                        && old - hands.left.front() <= 12 && hands.left.front() % 12 == chords[i].rootPitch;
                    if (now.count(old % 12) && !lowNinth) {
                        EXPECT_NE(std::find(hands.right.begin(), hands.right.end(), old), hands.right.end())
                            << "common tone " << old << " moved";
                    }
                }
                EXPECT_LE(largestMovement(last, hands.right),
                          largestMovement(last, rootPositionRight(chords[i], style, hands.left, last)));
            }
        }
        figures.print(std::string(voicingStyleName(style)).c_str());
    }
}

TEST(HandVoicing, ChordsPlayAsTheIssueTableAsks)
{
    // F7 to Bb7 in close position: the guide tones move by half steps, A to Ab and Eb to D.
    const std::vector<HandVoicing> blues = voiceHands(chordsOf("F7 Bb7"), VoicingStyle::Close);
    const std::set<int> f7 = pitchesOf(blues[0].right);
    const std::set<int> bb7 = pitchesOf(blues[1].right);
    EXPECT_TRUE(f7.count(9) && f7.count(3));
    for (int note : blues[0].right)
        if (note % 12 == 9 || note % 12 == 3) {
            EXPECT_NE(std::find(blues[1].right.begin(), blues[1].right.end(), note - 1), blues[1].right.end())
                << note << " does not move down a half step";
        }
    EXPECT_TRUE(bb7.count(8) && bb7.count(2));
    // C to G holds the G.
    const std::vector<HandVoicing> cg = voiceHands(chordsOf("C G"), VoicingStyle::Close);
    for (int note : cg[0].right)
        if (note % 12 == 7) {
            EXPECT_NE(std::find(cg[1].right.begin(), cg[1].right.end(), note), cg[1].right.end());
        }
    // Dm7 has a bass an octave and more below its right hand.
    const HandVoicing dm7 = voiceHands(chordsOf("Dm7").front(), VoicingStyle::Close);
    EXPECT_EQ(dm7.left, (Voicing{38}));
    EXPECT_GE(dm7.right.front() - dm7.left.back(), 12);
}

// A chord without tones is a rest: no hand plays, and the chord after it is led from the one before.
TEST(HandVoicing, ARestLeavesTheHandsWhereTheyWere)
{
    const std::vector<SymbolChord> fAndBb = chordsOf("F7 Bb7");
    for (VoicingStyle style : kVoicingStyles) {
        SCOPED_TRACE(std::string(voicingStyleName(style)));
        const std::vector<HandVoicing> led = voiceHands(fAndBb, style);
        const std::vector<HandVoicing> rested = voiceHands({fAndBb[0], SymbolChord{}, fAndBb[1]}, style);
        ASSERT_EQ(rested.size(), 3u);
        EXPECT_EQ(rested[1], HandVoicing{});
        EXPECT_EQ(rested[0], led[0]);
        EXPECT_EQ(rested[2], led[1]);
    }
}

TEST(HandVoicing, RootStyleIsTheWindowsChord)
{
    const std::vector<HandVoicing> voicings = voiceHands(chordsOf("C G/B Dm7"), VoicingStyle::Root);
    EXPECT_EQ(voicings[0], (HandVoicing{{48}, {52, 55}}));
    EXPECT_EQ(voicings[1], (HandVoicing{{59}, {62, 67}}));
    EXPECT_EQ(voicings[2], (HandVoicing{{50}, {53, 57, 60}}));
}

TEST(HandVoicing, RootlessVoicingsAreTheAAndBForms)
{
    const HandVoicing dm9 = voiceHands(chordsOf("Dm7").front(), VoicingStyle::Rootless);
    // F A C E from the 3rd, or C E F A from the 7th.
    EXPECT_EQ(pitchesOf(dm9.right), (std::set<int>{5, 9, 0, 4}));
    EXPECT_TRUE(dm9.right.front() % 12 == 5 || dm9.right.front() % 12 == 0);
    const HandVoicing g13 = voiceHands(chordsOf("G7").front(), VoicingStyle::Rootless);
    // B E F A: the 13th for the 5th.
    EXPECT_EQ(pitchesOf(g13.right), (std::set<int>{11, 4, 5, 9}));
}

struct RoleCase {
    const char* symbol;
    ToneRole role;
    int pitch;
    int alteration;
};

TEST(ChordContent, NamesEachToneByItsRole)
{
    const RoleCase cases[] = {
        {"C7#9", ToneRole::Ninth, 3, 1},      {"C7#9", ToneRole::Third, 4, 0},
        {"Cdim7", ToneRole::Seventh, 9, -2},  {"C7sus4", ToneRole::Suspended, 5, 0},
        {"Csus2", ToneRole::Suspended, 2, 0}, {"C6", ToneRole::Sixth, 9, 0},
        {"C7b13", ToneRole::Thirteenth, 8, -1}, {"C7#5", ToneRole::Fifth, 8, 1},
        {"Cm7b5", ToneRole::Fifth, 6, -1},    {"C9#11", ToneRole::Eleventh, 6, 1},
        {"Cadd9", ToneRole::Ninth, 2, 0},     {"Bb7/D", ToneRole::Third, 2, 0},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto reading = readChordSymbol(c.symbol);
        ASSERT_TRUE(reading.ok());
        const ChordContent content = chordContent(*reading);
        EXPECT_EQ(content.tones.front().role, ToneRole::Root);
        EXPECT_TRUE(std::find(content.tones.begin(), content.tones.end(), VoicedTone{c.pitch, c.role, c.alteration})
                    != content.tones.end());
    }
}

} // namespace
} // namespace tonvista::chords
