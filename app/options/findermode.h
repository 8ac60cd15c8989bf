// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/finder/chordfinder.h"
#include "chords/workbench/chordworkbench.h"
#include "chords/finder/findersession.h"

#include <QObject>

#include <vector>

class QListWidget;

namespace tonvista::app {

class ChordWindow;
class KeyboardView;

/// The finder mode of the main window: the keyboard picture becomes the
/// input, a click lights a key or puts it out, the chord name and the tones
/// field show the best chord of the lit keys, and a row of answers between the
/// root buttons and the formulas holds every answer (a click on one shows it).
/// The answer shown is the chord the window's controls hold; a press on one of
/// them ends the mode, and the press acts on that chord.
class FinderMode : public QObject {
    Q_OBJECT

public:
    /// Shows its chord in `window`, over the one `workbench` holds.
    FinderMode(ChordWindow& window, const chords::ChordWorkbench& workbench);
    ~FinderMode() override;

    FinderMode(const FinderMode&) = delete;
    FinderMode& operator=(const FinderMode&) = delete;

    [[nodiscard]] bool isActive() const { return m_active; }
    /// Begins the mode with the keys the picture shows, or ends it.
    void setActive(bool active);
    /// Spells the answers by harmony, or by the classic table.
    void setSpellByDegree(bool byDegree);

    /// A click on key 0..24 of the picture.
    void toggleKey(int key);
    /// The notes a MIDI keyboard holds now become the lit keys.
    void showHeldNotes(const std::vector<int>& notes);

    /// The keys the finder lights.
    [[nodiscard]] const chords::LitKeys& litKeys() const { return m_session.litKeys(); }
    /// Every chord of the lit keys, best first, as the list shows them.
    [[nodiscard]] const std::vector<chords::ChordMatch>& answers() const { return m_answers; }

    /// An answer as the list and the name label show it: its name, and the
    /// degrees its voicing leaves out when there are some.
    [[nodiscard]] static QString answerTitle(const chords::ChordMatch& answer);

    /// Shows the finder's chord in place of the window's: its name, its
    /// tones, the list and the picture.
    void present();
    /// Shows the finder's picture in place of the window's.
    void presentPicture();

signals:
    void activeChanged(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createList();
    void fillList();
    void showAnswer(int index);
    [[nodiscard]] int chosenChordAnswer() const;
    [[nodiscard]] bool isChordControl(const QObject* object) const;

    ChordWindow& m_window;
    const chords::ChordWorkbench& m_workbench;
    KeyboardView& m_picture;
    QListWidget* m_list = nullptr;
    std::vector<QWidget*> m_chordControls;
    chords::FinderSession m_session;
    std::vector<chords::ChordMatch> m_answers;
    int m_shown = 0;
    bool m_active = false;
    bool m_byDegree = true;
};

} // namespace tonvista::app
