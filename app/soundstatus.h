// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QMainWindow;

namespace tonvista::app {

/// The main window's line that says why nothing sounds: shown in its status
/// bar when a play command reaches no MIDI output, with the reason and what
/// to install or set; removed again once a play command sounds.
class SoundStatus {
public:
    explicit SoundStatus(QMainWindow& window) : m_window(window) {}

    /// Shows that there is no sound, and why; the one line is kept up to date,
    /// never repeated.
    void showNoSound(const QString& reason);
    /// Playing works: the line goes.
    void showSound();

    /// The text shown, empty when nothing is.
    [[nodiscard]] QString text() const;

private:
    QMainWindow& m_window;
    QLabel* m_line = nullptr;
};

} // namespace tonvista::app
