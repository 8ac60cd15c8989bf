// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QMainWindow;

namespace tonvista::app {

/// The main window's one line for notes: a line of its own at the bottom of
/// the window, there from the start, so a note never moves a control or
/// changes the window's size. A note says in a few words what to do; its
/// tooltip holds the technical detail. A newer note takes the place of an
/// older one.
class StatusNote {
public:
    /// The line goes into `window`'s status bar, in the window's font.
    explicit StatusNote(QMainWindow& window);

    /// Shows `text`, with `detail` in its tooltip; an empty text clears the line.
    void show(const QString& text, const QString& detail = QString());
    /// Clears the line when it shows `text`, and leaves another note alone.
    void clear(const QString& text);
    /// The note shown, whole; empty when there is none.
    [[nodiscard]] QString text() const { return m_text; }

private:
    QLabel* m_label;
    QString m_text;
};

} // namespace tonvista::app
