// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tonvista::app {

/// A short line of text in the main window's free strip between the root
/// buttons and the formula list: made at its first text and shown only while
/// it has one, so it moves no control and the window looks as before without
/// it.
class StatusNote {
public:
    /// The note goes in `clientArea`, the main window's.
    explicit StatusNote(QWidget& clientArea) : m_area(clientArea) {}

    /// Shows `text`; an empty text hides the note.
    void show(const QString& text);
    [[nodiscard]] QString text() const;

private:
    QWidget& m_area;
    QLabel* m_label = nullptr;
};

} // namespace tonvista::app
