// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;

namespace tonvista::app {

/// The main window's buttons that never take the focus, in order: the twelve roots from C up, the
/// sharps and flats toggles, the inversion buttons down and up, and the two play buttons.
struct SpeedButtons {
    std::array<QAbstractButton*, 12> roots{};
    QAbstractButton* sharps = nullptr;
    QAbstractButton* flats = nullptr;
    QAbstractButton* invertDown = nullptr;
    QAbstractButton* invertUp = nullptr;
    QAbstractButton* playStruck = nullptr;
    QAbstractButton* playArpeggio = nullptr;
};

/// A keyboard route to every speed button wherever the focus is in the window: the "Akkoord" menu,
/// each entry with a shortcut that presses its button. Every shortcut holds Ctrl, so none takes a
/// character from a text field, a menu's Alt letter or a text field's editing key; the button's
/// tooltip names it.
class ChordShortcuts : public QObject {
    Q_OBJECT

public:
    /// Puts the menu into `bar`, after the menus there.
    ChordShortcuts(QMenuBar& bar, const SpeedButtons& buttons);

    [[nodiscard]] QMenu& menu() { return *m_menu; }
    /// The entries, one a speed button, in the order of SpeedButtons.
    [[nodiscard]] const std::vector<QAction*>& actions() const { return m_actions; }

    /// The shortcut of each speed button, in the order of SpeedButtons.
    [[nodiscard]] static std::vector<QKeySequence> keys();

signals:
    /// An entry is about to press `button`.
    void aboutToPress(QAbstractButton* button);

private:
    void add(QMenu& menu, QAbstractButton* button, const QString& text, const QKeySequence& keys);
    void nameBlackRoots();

    QMenu* m_menu = nullptr;
    QMenu* m_roots = nullptr;
    SpeedButtons m_buttons;
    std::vector<QAction*> m_actions;
    std::vector<QAbstractButton*> m_targets;
};

} // namespace tonvista::app
