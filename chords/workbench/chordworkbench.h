// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keyboard/canvas.h"
#include "chords/theory/chordstate.h"

#include <array>
#include <optional>
#include <string>

namespace tonvista::chords {

struct SymbolChord;

/// Root buttons in the order the window numbers them: C, C#, D, ..., B, which is
/// also the order of their pitch classes.
inline constexpr int kRootButtonCount = 12;
/// The five black-key root buttons, by root button index.
inline constexpr std::array<int, 5> kBlackRootButtons{1, 3, 6, 8, 10};

/// The chord workbench without its window: the state of the controls it reads
/// (which root button and accidental toggle are down, the selected formula),
/// the chord state, the texts it shows, and one operation per act on the
/// controls. A window forwards its clicks here and shows `chordName()`,
/// `tonesField()`, `blackKeyCaptions()` and the picture drawn on the attached
/// canvas.
class ChordWorkbench {
public:
    ChordWorkbench();

    // The controls' state, as the window's widgets hold it. Setting it runs no
    // handler, just as a selection made from code runs none.
    void setRootButtonDown(int index); ///< 0..11, or -1 for none
    [[nodiscard]] int rootButtonDown() const { return m_rootDown; }
    void setFlatDown(bool flat); ///< false: the sharp toggle is down
    [[nodiscard]] bool flatDown() const { return m_flatDown; }
    void setFormulaSelection(int row); ///< 0..53, or -1 for none
    [[nodiscard]] int formulaSelection() const { return m_formulaSelection; }

    // What a click on a control does, the control's new state given: each
    // one names the chord again and builds it.
    /// A root button is pressed: 0..11, or -1 for none (the root stays).
    void chooseRoot(int button);
    /// A formula is selected: 0..53, or -1 for none (the root alone).
    void chooseFormula(int row);
    /// The flat toggle goes down: black-key roots are named with flats.
    void chooseFlats();
    /// The sharp toggle goes down: black-key roots are named with sharps.
    void chooseSharps();
    /// The lowest tone moves to the top.
    void invertUp();
    /// The highest tone moves to the bottom.
    void invertDown();
    /// A typed key: Enter (code 13) builds the chord anew on its lowest tone
    /// and is consumed (set to 0); any other key does nothing.
    void pressKey(char& key);
    /// The first showing: select the first formula, draw the unlit keyboard,
    /// build the chord.
    void start();
    /// A chord read from its symbol is shown: its name, tones and keys. When
    /// it is one of the 54 formulas, the controls follow it (the root button
    /// of its root, the accidental toggle its root is written with, the
    /// formula); otherwise no root button is down and no formula selected.
    void holdChord(const SymbolChord& chord);

    void buildChord();
    void lightChordKeys();
    void redrawKeyboard();

    /// The canvas `redrawKeyboard` draws on; none leaves the picture undrawn.
    void setCanvas(Canvas* canvas) { m_canvas = canvas; }
    void setKeyColors(Color whiteKeyColor, Color blackKeyColor);

    [[nodiscard]] const ChordState& state() const { return m_state; }
    /// The chord's name, root and suffix.
    [[nodiscard]] const std::string& chordName() const { return m_chordName; }
    /// The chord's tones, each followed by a space.
    [[nodiscard]] const std::string& tonesField() const { return m_tonesField; }
    /// The tones of a chord held from its symbol spelled by harmony, in the
    /// order of `tones` (turned with it by the inversion buttons);
    /// nothing once the chord is built from the controls again.
    [[nodiscard]] const std::optional<ToneSlots>& heldTheoryTones() const { return m_heldTheory; }
    /// Captions of the five black-key root buttons, C# to A# in order.
    [[nodiscard]] const std::array<std::string, 5>& blackKeyCaptions() const
    {
        return m_blackCaptions;
    }

private:
    void nameChord();
    void setBlackCaptions(const std::array<const char*, 5>& names);
    void showRotatedTones();
    void showAllSlots();

    ChordState m_state;
    int m_rootDown = 0;
    bool m_flatDown = false;
    int m_formulaSelection = -1;
    std::array<std::string, 5> m_blackCaptions{"C#", "D#", "F#", "G#", "A#"};
    std::string m_chordName = "C";
    std::string m_tonesField;
    std::optional<ToneSlots> m_heldTheory;
    Canvas* m_canvas = nullptr;
};

} // namespace tonvista::chords
