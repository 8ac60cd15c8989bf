// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/harmonyspelling.h"

#include "chords/theory/chordspelling.h"
#include "chords/theory/chordtypes.h"

#include <algorithm>

namespace tonvista::chords {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Whether `tones` holds `chord` after `shift` clicks on the right inversion
// button: slot i holds the chord's slot (i + shift) mod n.
bool isRotation(const ToneSlots& tones, const ToneSlots& chord, int n, int shift)
{
    for (int i = 0; i < n; ++i)
        if (tones[at(i)] != chord[at((i + shift) % n)])
            return false;
    return true;
}

} // namespace

ToneSlots degreeSpelledTones(const ChordState& state, int formulaRow, std::string_view builtOn)
{
    if (formulaRow < 0 || formulaRow >= kFormulaCount)
        return state.tones;
    const Formula& formula = formulas[at(formulaRow)];
    const int n = formula.toneCount;
    if (state.toneCount != n)
        return state.tones;
    const ToneSlots classic = spellChord(builtOn, formula);
    for (int shift = 0; shift < n; ++shift) {
        if (!isRotation(state.tones, classic, n, shift))
            continue;
        const ToneSlots degrees = spellByDegree(builtOn, formula);
        ToneSlots rotated{};
        for (int i = 0; i < n; ++i)
            rotated[at(i)] = degrees[at((i + shift) % n)];
        return rotated;
    }
    return state.tones;
}

std::string respelledField(std::string_view field, const ToneSlots& tones)
{
    const auto slots = std::min<std::size_t>(
        static_cast<std::size_t>(std::count(field.begin(), field.end(), ' ')), tones.size());
    std::string respelled;
    for (std::size_t i = 0; i < slots; ++i)
        respelled += tones[i] + ' ';
    return respelled;
}

void HarmonySpeller::follow(const ChordWorkbench& bench)
{
    // analyse fills all ten slots of the field, a rotation only the chord's
    // (at most seven): ten spaces mean the chord has just been built.
    if (std::count(bench.tonesField().begin(), bench.tonesField().end(), ' ') == 10)
        m_builtOn = bench.state().rootName;
}

ToneSlots HarmonySpeller::tones(const ChordWorkbench& bench) const
{
    if (bench.heldTheoryTones())
        return *bench.heldTheoryTones();
    return degreeSpelledTones(bench.state(), bench.formulaSelection(), m_builtOn);
}

std::string HarmonySpeller::field(const ChordWorkbench& bench) const
{
    return respelledField(bench.tonesField(), tones(bench));
}

ChordMatch spelledByDegree(const ChordMatch& match)
{
    ChordMatch spelled = match;
    spelled.tones = withoutOmitted(spellByDegree(match.rootName, chordtypes[at(match.type)]), match);
    spelled.bass = spelled.tones[at(match.inversion)];
    spelled.name = matchName(spelled);
    return spelled;
}

} // namespace tonvista::chords
