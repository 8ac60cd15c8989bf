// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/workbench/chordworkbench.h"

#include <functional>
#include <string>
#include <vector>

namespace tonvista::chords::testing {

/// Slots 0 .. toneCount-1 joined by single spaces: "C E G".
std::string tones(const ChordWorkbench& bench);
/// A workbench as the window leaves it after its first activation: C major.
ChordWorkbench startedWorkbench();
/// Calls `visit` with a started workbench set to every root (0 .. 11) in both spellings with every
/// formula: the chord in root position, as a click on the root button and the formula leave it.
void forEveryChord(const std::function<void(ChordWorkbench& bench, int root, bool flat, int row)>& visit);
/// The tones field as `analyse` fills it for these tones: ten slots, each
/// followed by one space.
std::string analysedField(const std::vector<std::string>& names);

} // namespace tonvista::chords::testing

namespace tonvista::chords::testing {

/// One player action on the workbench and what the window shows after it.
/// Expected fields left null are not checked.
struct Step {
    enum Action { Root, Formula, Flat, Sharp, Enter, Right, Left } action;
    int argument = 0; // root button or formula row
    const char* label = nullptr;
    const char* tones = nullptr;
    const char* field = nullptr;
    std::vector<int> keys{};
    const char* rootName = nullptr;
};

/// Applies the steps in order to one workbench, checking each.
void runSteps(ChordWorkbench& bench, const std::vector<Step>& steps);

} // namespace tonvista::chords::testing
