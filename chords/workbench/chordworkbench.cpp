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

// Turns acts on the controls into one chord state, and derives the tones field and the lit keys
// from it. Choosing a root, an accidental or a formula stores the control's state, then runs
// nameChord and buildChord, which spell the tones afresh; an inversion turns the tones already
// there. Both paths end in lightChordKeys and a redraw. They share rootName, which is the root
// after naming but the lowest tone after an inversion, and buildChord spells from whichever it
// holds.
constexpr char kEnter = 13;

std::size_t slot(int i) { return static_cast<std::size_t>(i); }

} // namespace

ChordWorkbench::ChordWorkbench() = default;

void ChordWorkbench::setRootButtonDown(int index)
{
    // An index out of range becomes -1, so nameChord need only test for a negative value before it
    // indexes the note tables.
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
    // With no button down rootName stays as it is, so after an inversion the chord is named on its
    // lowest tone.
    if (m_rootDown >= 0) {
        const auto key = slot(m_rootDown);
        // The flat toggle matters for black keys only: button 1 gives Db or C#, button 0 gives the
        // same name either way.
        const bool black = blackkeys[key] == 1;
        m_state.rootName = std::string(black && m_flatDown ? flatnames[key] : sharpnames[key]);
    }
    m_state.nameRoot = m_state.rootName;
    m_chordName = m_state.nameRoot + m_state.nameSuffix;
    buildChord();
}

void ChordWorkbench::chooseFormula(int row)
{
    setFormulaSelection(row);
    m_state.nameSuffix = std::string(chordSuffix(m_formulaSelection));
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
    // This skips nameChord, so the tones are spelled on the current rootName while the shown chord
    // name stays: C E G turned up once has E as rootName, and Enter then builds on E.
    if (key == kEnter) {
        key = 0;
        buildChord();
    }
}

void ChordWorkbench::buildChord()
{
    ToneSlots& tones = m_state.tones;
    if (m_formulaSelection >= 0 && m_formulaSelection < kFormulaCount) {
        const Formula& row = formulas[slot(m_formulaSelection)];
        tones = spellChord(m_state.rootName, row);
        m_state.toneCount = row.toneCount;
    } else {
        // No formula selected: the root alone; the tone count stays as it was.
        tones.fill(std::string());
        tones[0] = m_state.rootName;
    }
    // The held spelling matches the tones slot by slot, so it must go once they are spelled from
    // the controls.
    m_heldTheory.reset();
    showAllSlots();
}

void ChordWorkbench::showAllSlots()
{
    m_tonesField.clear();
    // All ten slots are written, empty ones too: a root alone is followed by its own space and
    // nine more.
    for (std::size_t i = 0; i < 10; ++i)
        m_tonesField += m_state.tones[i] + ' ';
    lightChordKeys();
}

void ChordWorkbench::holdChord(const SymbolChord& chord)
{
    if (chord.formula >= 0) {
        setRootButtonDown(chord.rootPitch);
        // A root without an accidental, such as C, leaves the toggle and the captions as they
        // were.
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
    m_state.tones = chord.tableTones;
    m_state.toneCount = chord.toneCount;
    // The first tone, not chord.root, goes into rootName, because invertUp later writes rootName
    // back as the tone it moves to the top.
    m_state.rootName = chord.tableTones[0];
    m_state.nameRoot = chord.root;
    // The suffix is what follows the root in the name, so the name must begin with the root:
    // "F#m7" with root "F#" leaves "m7".
    m_state.nameSuffix = chord.name.substr(chord.root.size());
    m_chordName = chord.name;
    m_heldTheory = chord.theoryTones;
    showAllSlots();
}

void ChordWorkbench::showRotatedTones()
{
    // Keeps rootName equal to the first tone, which the next invertUp depends on.
    m_state.rootName = m_state.tones[0];
    m_tonesField.clear();
    for (int i = 0; i < m_state.toneCount; ++i)
        m_tonesField += m_state.tones[slot(i)] + ' ';
    lightChordKeys();
}

void ChordWorkbench::invertUp()
{
    // The lowest tone, which rootName names, moves to the top.
    const int n = m_state.toneCount;
    auto first = m_state.tones.begin();
    // Shifting down overwrites the first slot, whose tone survives only in rootName: C E G becomes
    // E G G, then the next line makes it E G C.
    std::move(first + 1, first + n, first);
    m_state.tones[slot(n - 1)] = m_state.rootName;
    if (m_heldTheory)
        std::rotate(m_heldTheory->begin(), m_heldTheory->begin() + 1, m_heldTheory->begin() + n);
    showRotatedTones();
}

void ChordWorkbench::invertDown()
{
    // The highest tone moves to the bottom.
    const int n = m_state.toneCount;
    auto first = m_state.tones.begin();
    // Only the first n slots turn, so C E G becomes G C E and the slots beyond the chord keep
    // their places.
    std::rotate(first, first + (n - 1), first + n);
    if (m_heldTheory)
        std::rotate(m_heldTheory->begin(), m_heldTheory->begin() + (n - 1), m_heldTheory->begin() + n);
    showRotatedTones();
}

void ChordWorkbench::lightChordKeys()
{
    m_state.litKeys = lightKeys(m_state.rootName, m_state.tones);
    redrawKeyboard();
}

void ChordWorkbench::redrawKeyboard()
{
    if (m_canvas != nullptr)
        drawKeyboard(*m_canvas, m_state.litKeys, m_state.whiteKeyColor, m_state.blackKeyColor);
}

void ChordWorkbench::start()
{
    // Setting the selection builds nothing by itself, so buildChord has to follow it.
    setFormulaSelection(0);
    redrawKeyboard();
    buildChord();
}

void ChordWorkbench::setKeyColors(Color whiteKeyColor, Color blackKeyColor)
{
    // The colours show from the next redraw; nothing is drawn here.
    m_state.whiteKeyColor = whiteKeyColor;
    m_state.blackKeyColor = blackKeyColor;
}

} // namespace tonvista::chords
