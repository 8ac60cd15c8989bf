// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QMainWindow;

namespace tonvista::app {

/// A short line of text in the main window's free strip between the root
/// buttons and the formula list: made at its first text and shown only while
/// it has one, so it moves no control and the window looks as before without
/// it.
class StatusNote {
public:
    explicit StatusNote(QMainWindow& window) : m_window(window) {}

    /// Shows `text`; an empty text hides the note.
    void show(const QString& text);
    [[nodiscard]] QString text() const;

private:
    QMainWindow& m_window;
    QLabel* m_label = nullptr;
};

} // namespace tonvista::app
