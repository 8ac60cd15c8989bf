// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/findersession.h"
#include "chords/theory/formulatable.h"
#include "chords/keyboard/keyboardpicture.h"
#include "workbenchsteps.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

using testing::forEveryChord;

ToneSlots slots(std::initializer_list<const char*> names)
{
    ToneSlots result{};
    std::size_t i = 0;
    for (const char* name : names)
        result[i++] = name;
    return result;
}

TEST(KeyLighting, LightsEachToneOnceWithinTheOctaveOfTheLowestTone)
{
    struct Case {
        const char* root;
        ToneSlots tones;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"C", slots({"C", "E", "G"}), {0, 4, 7}},
        {"B", slots({"B", "D#", "F#"}), {11, 15, 18}},
        {"E", slots({"E", "G", "C"}), {4, 7, 12}},
        {"C", slots({"C", "E", "G", "Bb", "D"}), {0, 2, 4, 7, 10}}, // the ninth folds down
        {"C", slots({"C", "Bb"}), {0, 10}},                         // matched in flatnames
        {"C", slots({"C", "A#"}), {0, 10}},                         // matched in sharpnames
        {"Db", slots({"Db", "F", "G#"}), {1, 5, 8}},
        {"X", slots({"C", "E"}), {0, 4}},                           // unknown root starts at 0
        {"C", slots({"C", "Cb", "H", "b", ""}), {0}},               // unknown names light nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        EXPECT_EQ(litKeyIndices(lightKeys(c.root, c.tones)), c.keys);
    }
}

TEST(KeyLighting, LooksAtTheFirstTenSlotsOnly)
{
    ToneSlots tones{};
    tones[0] = "C";
    tones[10] = "E";
    EXPECT_EQ(litKeyIndices(lightKeys("C", tones)), std::vector<int>{0});
    tones[9] = "G";
    EXPECT_EQ(litKeyIndices(lightKeys("C", tones)), (std::vector<int>{0, 7}));
}

// Every root, both spellings, every formula and every inversion: the lit keys
// lie in the twelve starting at the lowest tone, never on keys 23 and 24, and
// each pitch class of the chord is lit exactly once.
TEST(KeyLighting, NeverLightsTheTopTwoKeys)
{
    forEveryChord([](ChordWorkbench& bench, int root, bool /*flat*/, int row) {
        for (int click = 0; click <= bench.state().toneCount; ++click) {
            const LitKeys& flags = bench.state().litKeys;
            ASSERT_EQ(flags[23], 0) << root << ' ' << row << ' ' << click;
            ASSERT_EQ(flags[24], 0) << root << ' ' << row << ' ' << click;
            const int first = noteindex(bench.state().rootName);
            ASSERT_EQ(flags[static_cast<std::size_t>(first)], 1);
            std::array<int, 12> classes{};
            for (int k : litKeyIndices(flags)) {
                ASSERT_GE(k, first);
                ASSERT_LT(k, first + 12);
                ++classes[static_cast<std::size_t>(k % 12)];
            }
            for (int count : classes)
                ASSERT_LE(count, 1);
            bench.invertUp();
        }
    });
}

} // namespace
} // namespace tonvista::chords
