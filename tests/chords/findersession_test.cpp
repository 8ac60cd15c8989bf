// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/findersession.h"
#include "chords/theory/formulatable.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonvista::chords {
namespace {

// Checks how lit keys become chord names and text. Keys reach a FinderSession by single toggles,
// as MIDI notes or as a whole set, and answers reads chords from whatever is lit at that moment.
// Its first flag picks flat names, its second spelling by degree. The keys helper builds a set
// from indices without checking them, so they must lie inside LitKeys.
LitKeys keys(const std::vector<int>& lit)
{
    LitKeys flags{};
    for (const int key : lit)
        flags[static_cast<std::size_t>(key)] = 1;
    return flags;
}

TEST(FinderSession, LaysHeldNotesOntoThePictureAsVoiced)
{
    struct Case {
        const char* what;
        std::vector<int> notes;
        std::vector<int> keys;
    };
    // The lowest valid note lands in the first octave and the others keep their distance from it,
    // unless that passes key 24. With 48 and 100 the distance is 52, which drops by octaves
    // through 40 and 28 to 16.
    const Case cases[] = {
        {"C major on middle C", {60, 64, 67}, {0, 4, 7}},
        {"its first inversion", {52, 55, 60}, {4, 7, 12}},
        {"B to D across the octave", {59, 62}, {11, 14}},
        {"the C two octaves up", {48, 60, 72}, {0, 12, 24}},
        {"a note far above falls back by octaves", {48, 100}, {0, 16}},
        {"the order played does not matter", {67, 60, 64}, {0, 4, 7}},
        {"numbers outside MIDI are left out", {-5, 200, 61}, {1}},
        {"nothing held", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(litKeyIndices(keysForNotes(c.notes)), c.keys);
    }
}

TEST(FinderSession, ClicksLightAndUnlightKeys)
{
    FinderSession session;
    EXPECT_TRUE(session.empty());
    session.toggleKey(4);
    session.toggleKey(0);
    session.toggleKey(7);
    // Keys run from 0 to 24, so -1 and 25 are the nearest indices outside and must change nothing.
    session.toggleKey(-1);
    session.toggleKey(25);
    EXPECT_EQ(litKeyIndices(session.litKeys()), (std::vector<int>{0, 4, 7}));
    session.toggleKey(4);
    EXPECT_EQ(litKeyIndices(session.litKeys()), (std::vector<int>{0, 7}));
    // Notes replace the lit keys instead of joining them: 0 and 7 must be gone afterwards.
    session.showNotes(std::vector<int>{62, 66, 69});
    EXPECT_EQ(litKeyIndices(session.litKeys()), (std::vector<int>{2, 6, 9}));
    session.setKeys(LitKeys{});
    EXPECT_TRUE(session.empty());
}

TEST(FinderSession, ShowsAnInversionFromItsBassUp)
{
    FinderSession session;
    session.setKeys(keys({4, 7, 12}));
    const auto answers = session.answers(false, false);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0].name, "C/E");
    EXPECT_EQ(answerField(answers[0]), "E G C ");
    session.setKeys(keys({0, 4, 7}));
    EXPECT_EQ(answerField(session.answers(false, false).at(0)), "C E G ");
}

TEST(FinderSession, SpellsTheAnswersByTheClassicTableOrByHarmony)
{
    FinderSession session;
    session.setKeys(keys({8, 13, 17})); // Ab Db F: Db major over its fifth
    const auto classic = session.answers(true, false);
    ASSERT_FALSE(classic.empty());
    // The classic table names Db major's fifth G#, and the bass is that tone.
    EXPECT_EQ(classic[0].name, "Db/G#");
    EXPECT_EQ(answerField(classic[0]), "G# Db F ");
    const auto byDegree = session.answers(true, true);
    // The spelling must not change how many answers there are. As classic is not empty, this also
    // makes byDegree[0] valid.
    ASSERT_EQ(byDegree.size(), classic.size());
    EXPECT_EQ(byDegree[0].name, "Db/Ab");
    EXPECT_EQ(byDegree[0].bass, "Ab");
    EXPECT_EQ(answerField(byDegree[0]), "Ab Db F ");
    // By degree the third of C# is E#, although the same key is called F under Db.
    EXPECT_EQ(session.answers(false, true)[0].name, "C#/G#");
    EXPECT_EQ(answerField(session.answers(false, true)[0]), "G# C# E# ");
}

TEST(FinderSession, NamesTheKeysWhenNoChordMatches)
{
    FinderSession session;
    session.setKeys(keys({0, 1, 2}));
    EXPECT_TRUE(session.answers(false, false).empty());
    EXPECT_EQ(keyNamesField(session.litKeys(), false), "C C# D ");
    EXPECT_EQ(keyNamesField(session.litKeys(), true), "C Db D ");
    EXPECT_EQ(keyNamesField(LitKeys{}, true), "");
}

} // namespace
} // namespace tonvista::chords
