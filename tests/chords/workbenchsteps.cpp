// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbenchsteps.h"

#include "chords/finder/findersession.h"
#include "chords/theory/formulatable.h"

namespace tonvista::chords::testing {

// Sets up chord workbenches for tests, plays actions on them and compares what they show. Every
// bench made here begins in startedWorkbench; forEveryChord builds a new one for each chord, while
// runSteps keeps to the bench its caller passes in, so each step acts on the state left by the
// steps before it.
std::string tones(const ChordWorkbench& bench)
{
    std::string text;
    for (int i = 0; i < bench.state().toneCount; ++i) {
        if (i > 0)
            text += ' ';
        text += bench.state().tones[static_cast<std::size_t>(i)];
    }
    return text;
}

ChordWorkbench startedWorkbench()
{
    ChordWorkbench bench;
    bench.start();
    return bench;
}

void forEveryChord(const std::function<void(ChordWorkbench& bench, int root, bool flat, int row)>& visit)
{
    for (int root = 0; root < 12; ++root) {
        for (const bool flat : {false, true}) {
            for (int row = 0; row < kFormulaCount; ++row) {
                // The visitor may change its bench freely, because the next combination starts
                // from a new one.
                ChordWorkbench bench = startedWorkbench();
                bench.setFlatDown(flat);
                bench.chooseRoot(root);
                bench.chooseFormula(row);
                visit(bench, root, flat, row);
            }
        }
    }
}

std::string analysedField(const std::vector<std::string>& names)
{
    std::string text;
    // A missing name still adds its space, so C, E and G give "C E G" followed by eight spaces.
    // Names after the tenth are dropped.
    for (std::size_t i = 0; i < 10; ++i)
        text += (i < names.size() ? names[i] : std::string()) + ' ';
    return text;
}

} // namespace tonvista::chords::testing

#include <gtest/gtest.h>

namespace tonvista::chords::testing {

void runSteps(ChordWorkbench& bench, const std::vector<Step>& steps)
{
    int number = 0;
    for (const Step& step : steps) {
        // Steps count from 1 in the trace, and a failed check does not keep the later steps from
        // running.
        SCOPED_TRACE("step " + std::to_string(++number));
        switch (step.action) {
        case Step::Root: bench.chooseRoot(step.argument); break;
        case Step::Formula: bench.chooseFormula(step.argument); break;
        case Step::Flat: bench.chooseFlats(); break;
        case Step::Sharp: bench.chooseSharps(); break;
        case Step::Enter: {
            // The key has to be a variable because pressKey clears it to 0 to report that it used
            // the key.
            char key = 13;
            bench.pressKey(key);
            EXPECT_EQ(key, 0) << "Enter is consumed";
            break;
        }
        case Step::Right: bench.invertUp(); break;
        case Step::Left: bench.invertDown(); break;
        }
        if (step.label != nullptr) {
            EXPECT_EQ(bench.chordName(), step.label);
        }
        if (step.tones != nullptr) {
            EXPECT_EQ(tones(bench), step.tones);
        }
        if (step.field != nullptr) {
            EXPECT_EQ(bench.tonesField(), step.field);
        }
        // An empty list means unchecked, so a step cannot expect that no key is lit.
        if (!step.keys.empty()) {
            EXPECT_EQ(litKeyIndices(bench.state().litKeys), step.keys);
        }
        if (step.rootName != nullptr) {
            EXPECT_EQ(bench.state().rootName, step.rootName);
        }
        // Checked after every step, inversions included: the root name follows the first tone
        // shown.
        EXPECT_EQ(bench.state().tones[0], bench.state().rootName);
    }
}

} // namespace tonvista::chords::testing
