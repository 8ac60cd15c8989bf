// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace tonvista::app {

class KeyboardView;
class SavedOptions;

/// "Duidelijke toetsen": the keyboard picture lights its keys in colours of high contrast to the
/// unlit ones and marks each with a dot, for players who see the usual colours poorly. The chosen
/// key colours stay as they are, and so does the picture while it is off. The choice is kept.
class HighContrastOption : public QObject {
    Q_OBJECT

public:
    /// Puts its entry into `menu` after its first entry, the key colours, when it first opens.
    HighContrastOption(QMenu& menu, KeyboardView& picture, SavedOptions& saved);

    [[nodiscard]] bool isOn() const;
    void setOn(bool on);
    /// The kept choice takes effect.
    void applyKept();
    [[nodiscard]] QAction& action() { return *m_action; }

private:
    KeyboardView& m_picture;
    SavedOptions& m_saved;
    QAction* m_action = nullptr;
};

} // namespace tonvista::app
