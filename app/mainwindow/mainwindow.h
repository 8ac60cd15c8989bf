// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/chordwindow.h"
#include "app/settings/colorfile.h"
#include "app/sound/playcommands.h"
#include "chords/workbench/chordworkbench.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class Form1;
}

namespace tonvista::chords {
class QImageCanvas;
}

namespace tonvista::dialogs {
class AboutDialog;
class KeyColorsDialog;
} // namespace tonvista::dialogs

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::app {

class ChordShortcuts;
class SpokenNote;
class StatusNote;
class SymbolField;
class ProgressionOption;
class WindowOptions;

/// The main window. Its handlers forward each click to the chord workbench
/// and show what the workbench then holds: the chord name, the tones, the
/// black-key captions and the keyboard picture. The options show their own
/// chord over it through the ChordWindow it is.
class MainWindow : public QMainWindow, public ChordWindow {
    Q_OBJECT

public:
    /// Builds the controls and loads the highlight colours from
    /// `colorFile` (loadKeyColors); an error there goes to the error box and
    /// creation goes on.
    explicit MainWindow(ColorFileLocation colorFile, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The two dialogs the window shows, created after it.
    void setDialogs(dialogs::AboutDialog* infoform, dialogs::KeyColorsDialog* colorform);

    [[nodiscard]] chords::ChordWorkbench& workbench() { return m_workbench; }
    [[nodiscard]] const QString& colorFilePath() const { return m_colorFile.path; }
    /// The window's tone generator, which the play commands use.
    [[nodiscard]] midigen::TMidiGen& toneGenerator();
    /// The additions of the "Opties" menu: finder, spelling, MIDI output and input.
    [[nodiscard]] WindowOptions& options() { return *m_options; }
    /// The window's line for notes.
    [[nodiscard]] StatusNote& note() { return *m_note; }
    /// Whether the client area scrolls, in a window made to fit a small screen.
    [[nodiscard]] bool scrolls() const { return m_scrolls; }
    /// The field where a chord symbol is typed.
    [[nodiscard]] SymbolField& symbolField() { return *m_symbolField; }
    /// The "Akkoord" menu: a shortcut for every button that never takes the focus.
    [[nodiscard]] ChordShortcuts& shortcuts() { return *m_shortcuts; }
    /// What the window says to a screen reader: each chord shown, each error.
    [[nodiscard]] SpokenNote& spokenNote() { return *m_spokenNote; }
    /// The "Akkoordenreeks" entry of the "Opties" menu and its window.
    [[nodiscard]] ProgressionOption& progressionOption() { return *m_progressionOption; }

    /// Redraws the keyboard picture with the current lit keys and colours.
    void redrawKeyboard();

    void showChordName(const QString& name) override;
    void showTones(const QString& tones) override;
    void showChord() override;
    void holdChord(const chords::ChordMatch& chord) override;
    void showNothingChosen() override;
    [[nodiscard]] KeyboardView& keyboardPicture() override;
    [[nodiscard]] std::vector<QWidget*> chordControls() override;
    [[nodiscard]] QMenu& optionsMenu() override;
    [[nodiscard]] QWidget& clientArea() override;
    void showNoSound(const QString& reason) override;

public slots:
    void onRootClicked();
    void onFormulaChosen();
    void onFlatsClicked();
    void onSharpsClicked();
    void onInvertUpClicked();
    void onInvertDownClicked();
    void onStopClicked();
    void onInfoClicked();
    void onKeyColorsClicked();
    void onPlayStruckClicked();
    void onPlayArpeggioClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadKeyColors();
    void startOnFirstActivation();
    void saveKeyColors();
    [[nodiscard]] bool replacesUnreadColorFile();
    void typeKey(char& key);
    void readSymbol();
    void showChosenControls();

    void play(PlayCommands::Style style);
    void readControls();
    void showControls();
    void focusFormulaList();
    void checkRootButton(int index);
    void showPicture();
    void drawPictureAt(qreal devicePixelRatio);
    void setUpControls();
    void speakChordSoon();
    void speakChord();

    std::unique_ptr<Ui::Form1> ui;
    ColorFileLocation m_colorFile;
    chords::ChordWorkbench m_workbench;
    std::unique_ptr<chords::QImageCanvas> m_canvas;
    std::unique_ptr<StatusNote> m_note;
    std::unique_ptr<PlayCommands> m_playCommands;
    SymbolField* m_symbolField = nullptr;
    std::array<QAbstractButton*, chords::kRootButtonCount> m_rootButtons{};
    std::array<QAbstractButton*, 5> m_blackRootButtons{};
    QButtonGroup* m_rootGroup = nullptr;
    QButtonGroup* m_accidentalGroup = nullptr;
    dialogs::AboutDialog* m_aboutDialog = nullptr;
    dialogs::KeyColorsDialog* m_keyColorsDialog = nullptr;
    bool m_activated = false;
    QWidget* m_content = nullptr;
    bool m_centred = false;
    bool m_scrolls = false;
    bool m_closed = false;
    // The colours shown when the colour file could not be read, and why: the file is kept at the
    // close unless the user chose other colours and agrees to its replacement.
    struct UnreadColorFile {
        chords::Color whiteKeyColor = 0;
        chords::Color blackKeyColor = 0;
        QString error;
    };
    std::optional<UnreadColorFile> m_unreadColorFile;
    bool m_speakPending = false;
    SpokenNote* m_spokenNote = nullptr;
    ChordShortcuts* m_shortcuts = nullptr;
    // Last, so it goes first: it works on the controls above.
    std::unique_ptr<WindowOptions> m_options;
    std::unique_ptr<ProgressionOption> m_progressionOption;
};

} // namespace tonvista::app
