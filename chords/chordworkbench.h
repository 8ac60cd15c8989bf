// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/canvas.h"
#include "chords/chordstate.h"

#include <array>
#include <string>

namespace tonvista::chords {

/// Root buttons in the order `makename` tests them: C, C#, D, ..., B, which is
/// also the order of their pitch classes.
inline constexpr int kRootButtonCount = 12;
/// The five black-key root buttons, by root button index.
inline constexpr std::array<int, 5> kBlackRootButtons{1, 3, 6, 8, 10};

/// The chord workbench without its window: the state of the controls it reads
/// (which root button and accidental toggle are down, the selected formula),
/// the chord state, the texts it shows, and one operation per event handler.
/// A window forwards its clicks here and shows `label()`, `edit()`,
/// `blackKeyCaptions()` and the picture drawn on the attached canvas.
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

    // Handlers of the main window.
    void makename();
    void formuleboxClick();
    void molbuttonClick();
    void kruisbuttonClick();
    /// Enter (code 13) rebuilds the chord and is consumed (set to 0).
    void FormKeyPress(char& key);
    void rightbuttonClick();
    void leftbuttonClick();
    /// What the first activation does after setting the caption: select the
    /// first formula, draw the unlit keyboard, build the chord.
    void FormActivate();

    void analyse();
    void updatekeyboard();
    void tekenkeyboard();

    // Shorthands for a click on a control: press it, then run its handler.
    void clickRootButton(int index);
    void clickFormula(int row);
    void clickMolbutton();
    void clickKruisbutton();

    /// The canvas `tekenkeyboard` draws on; none leaves the picture undrawn.
    void setCanvas(Canvas* canvas) { m_canvas = canvas; }
    void setKeyColors(Color whitekeycolor, Color blackkeycolor);

    [[nodiscard]] const ChordState& state() const { return m_state; }
    /// The chord name label.
    [[nodiscard]] const std::string& label() const { return m_label; }
    /// The tones field.
    [[nodiscard]] const std::string& edit() const { return m_edit; }
    /// Captions of the five black-key root buttons, C# to A# in order.
    [[nodiscard]] const std::array<std::string, 5>& blackKeyCaptions() const
    {
        return m_blackCaptions;
    }

private:
    void setBlackCaptions(const std::array<const char*, 5>& names);
    void showRotatedTones();

    ChordState m_state;
    int m_rootDown = 0;
    bool m_flatDown = false;
    int m_formulaSelection = -1;
    std::array<std::string, 5> m_blackCaptions{"C#", "D#", "F#", "G#", "A#"};
    std::string m_label = "C";
    std::string m_edit;
    Canvas* m_canvas = nullptr;
};

} // namespace tonvista::chords
