// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/workbench/chordworkbench.h"
#include "chords/progressions/progression.h"
#include "chords/progressions/progressionplaystring.h"
#include "chords/progressions/voiceleading.h"
#include "midigen/core/renderer/renderedpiece.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class ProgressionWindow;
}

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::app {

class ChordWindow;
class HandsPanel;

/// The "Akkoordenreeks" window: a progression's text, tempo, beats a bar and style; Play and
/// Stop; the chord sounding now shown in the main window, moved on by the tone generator's
/// position notifications; the arrow keys step through the chords while it is stopped. It
/// saves and opens the text, exports the piece as MIDI or WAV and the chord sheet, and prints
/// the sheet. Closing it gives the main window its own chord back.
class ProgressionWindow : public QWidget {
    Q_OBJECT

public:
    ProgressionWindow(ChordWindow& window, midigen::TMidiGen& midiGen, const chords::ChordWorkbench& workbench,
                      QWidget* parent = nullptr);
    ~ProgressionWindow() override;

    /// The chord shown in the main window, -1 for none.
    [[nodiscard]] int shownChord() const { return m_shown; }
    /// The progression as the controls give it now, or nothing with the reason shown.
    [[nodiscard]] bool readProgression();
    [[nodiscard]] const chords::Progression& progression() const { return m_progression; }
    [[nodiscard]] const std::vector<chords::Voicing>& voicings() const { return m_voicings; }
    [[nodiscard]] const std::vector<chords::HandVoicing>& hands() const { return m_hands; }

    void onPlayClicked();
    void onStopClicked();
    /// Shows chord `index` of the progression in the main window.
    void showChord(int index);
    /// The tones shown and on the sheet spelled by harmony, or from the classic tables; the
    /// chord shown is shown anew.
    void setSpellByDegree(bool byDegree);

    /// The file actions, for a path already chosen.
    bool saveText(const QString& path);
    bool openText(const QString& path);
    bool exportMidi(const QString& path);
    bool exportWav(const QString& path);
    /// PDF, SVG or PNG by the name's ending.
    bool exportSheet(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Steps to the chord before or after on an arrow key while nothing plays; whether it did.
    bool stepOnArrow(const QKeyEvent& event);
    void positionReached();
    void streamClosed();
    /// When the output cannot play, says why in the main window's notes line; whether it did.
    bool sayWhyNothingSounds();
    void showMessage(const QString& message);
    [[nodiscard]] chords::PlayPattern pattern() const;
    [[nodiscard]] midigen::RenderedPiece piece() const;
    void chooseAndSave();
    void chooseAndOpen();
    void chooseAndExport(const QString& caption, const QString& filter, bool (ProgressionWindow::*write)(const QString&));
    void print();

    std::unique_ptr<Ui::ProgressionWindow> ui;
    ChordWindow& m_window;
    midigen::TMidiGen& m_midiGen;
    const chords::ChordWorkbench& m_workbench;
    chords::Progression m_progression;
    std::vector<chords::Voicing> m_voicings;
    std::vector<chords::HandVoicing> m_hands;
    HandsPanel* m_panel;
    bool m_playing = false;
    int m_positions = 0; // position notifications of the piece playing, its start included
    std::uint32_t m_pieceEvents = 0; // tells the piece from one the main window plays since
    int m_shown = -1;
    bool m_byDegree = true;
};

} // namespace tonvista::app
