// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/workbench/chordworkbench.h"

#include "chords/theory/chordspelling.h"
#include "chords/symbols/chordsymbol.h"
#include "chords/theory/formulatable.h"
#include "chords/keyboard/keyboardpicture.h"

#include <algorithm>

namespace tonvista::chords {

namespace {

constexpr char kEnter = 13;

std::size_t slot(int i) { return static_cast<std::size_t>(i); }

} // namespace

ChordWorkbench::ChordWorkbench() = default;

void ChordWorkbench::setRootButtonDown(int index)
{
    m_rootDown = (index >= 0 && index < kRootButtonCount) ? index : -1;
}

void ChordWorkbench::setFlatDown(bool flat) { m_flatDown = flat; }

void ChordWorkbench::setFormulaSelection(int row)
{
    m_formulaSelection = (row >= 0 && row < kFormulaCount) ? row : -1;
}

void ChordWorkbench::chooseRoot(int button)
{
    setRootButtonDown(button);
    nameChord();
}

void ChordWorkbench::nameChord()
{
    if (m_rootDown >= 0) {
        const auto key = slot(m_rootDown);
        const bool black = blackkeys[key] == 1;
        m_state.rootname = std::string(black && m_flatDown ? flatnames[key] : sharpnames[key]);
    }
    m_state.chordroot = m_state.rootname;
    m_chordName = m_state.chordroot + m_state.chordsuffix;
    analyse();
}

void ChordWorkbench::chooseFormula(int row)
{
    setFormulaSelection(row);
    m_state.chordsuffix = std::string(chordSuffix(m_formulaSelection));
    nameChord();
}

void ChordWorkbench::setBlackCaptions(const std::array<const char*, 5>& names)
{
    std::copy(names.begin(), names.end(), m_blackCaptions.begin());
}

void ChordWorkbench::chooseFlats()
{
    setFlatDown(true);
    setBlackCaptions({"Db", "Eb", "Gb", "Ab", "Bb"});
    nameChord();
}

void ChordWorkbench::chooseSharps()
{
    setFlatDown(false);
    setBlackCaptions({"C#", "D#", "F#", "G#", "A#"});
    nameChord();
}

void ChordWorkbench::pressKey(char& key)
{
    if (key == kEnter) {
        key = 0;
        analyse();
    }
}

void ChordWorkbench::analyse()
{
    ToneSlots& tones = m_state.chordtones;
    if (m_formulaSelection >= 0 && m_formulaSelection < kFormulaCount) {
        const Formula& row = formulas[slot(m_formulaSelection)];
        tones = spellChord(m_state.rootname, row);
        m_state.tonecount = row.tonecount;
    } else {
        // No formula selected: the root alone; the tone count stays as it was.
        tones.fill(std::string());
        tones[0] = m_state.rootname;
    }
    m_heldTheory.reset();
    showAllSlots();
}

void ChordWorkbench::showAllSlots()
{
    m_tonesField.clear();
    for (std::size_t i = 0; i < 10; ++i)
        m_tonesField += m_state.chordtones[i] + ' ';
    updatekeyboard();
}

void ChordWorkbench::holdChord(const SymbolChord& chord)
{
    if (chord.formula >= 0) {
        setRootButtonDown(chord.rootPitch);
        if (chord.root.size() > 1) {
            const bool flat = chord.root[1] == 'b';
            setFlatDown(flat);
            if (flat)
                setBlackCaptions({"Db", "Eb", "Gb", "Ab", "Bb"});
            else
                setBlackCaptions({"C#", "D#", "F#", "G#", "A#"});
        }
        setFormulaSelection(chord.formula);
    } else {
        setRootButtonDown(-1);
        setFormulaSelection(-1);
    }
    m_state.chordtones = chord.tableTones;
    m_state.tonecount = chord.tonecount;
    m_state.rootname = chord.tableTones[0];
    m_state.chordroot = chord.root;
    m_state.chordsuffix = chord.name.substr(chord.root.size());
    m_chordName = chord.name;
    m_heldTheory = chord.theoryTones;
    showAllSlots();
}

void ChordWorkbench::showRotatedTones()
{
    m_state.rootname = m_state.chordtones[0];
    m_tonesField.clear();
    for (int i = 0; i < m_state.tonecount; ++i)
        m_tonesField += m_state.chordtones[slot(i)] + ' ';
    updatekeyboard();
}

void ChordWorkbench::invertUp()
{
    // The lowest tone, which rootname names, moves to the top.
    const int n = m_state.tonecount;
    auto first = m_state.chordtones.begin();
    std::move(first + 1, first + n, first);
    m_state.chordtones[slot(n - 1)] = m_state.rootname;
    if (m_heldTheory)
        std::rotate(m_heldTheory->begin(), m_heldTheory->begin() + 1, m_heldTheory->begin() + n);
    showRotatedTones();
}

void ChordWorkbench::invertDown()
{
    // The highest tone moves to the bottom.
    const int n = m_state.tonecount;
    auto first = m_state.chordtones.begin();
    std::rotate(first, first + (n - 1), first + n);
    if (m_heldTheory)
        std::rotate(m_heldTheory->begin(), m_heldTheory->begin() + (n - 1), m_heldTheory->begin() + n);
    showRotatedTones();
}

void ChordWorkbench::updatekeyboard()
{
    m_state.keyflags = lightKeys(m_state.rootname, m_state.chordtones);
    tekenkeyboard();
}

void ChordWorkbench::tekenkeyboard()
{
    if (m_canvas != nullptr)
        drawKeyboard(*m_canvas, m_state.keyflags, m_state.whitekeycolor, m_state.blackkeycolor);
}

void ChordWorkbench::start()
{
    setFormulaSelection(0);
    tekenkeyboard();
    analyse();
}

void ChordWorkbench::setKeyColors(Color whitekeycolor, Color blackkeycolor)
{
    m_state.whitekeycolor = whitekeycolor;
    m_state.blackkeycolor = blackkeycolor;
}

} // namespace tonvista::chords
