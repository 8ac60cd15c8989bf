// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace Ui {
class ProgressionWindow;
}

namespace tonvista::app {

/// The progression window for a screen reader and the keyboard: a window, its fields named by
/// their labels, Tab leaving the text, the message line an alert.
void makeAccessible(QWidget& window, Ui::ProgressionWindow& ui);
/// Says the message line's new text, an error mostly, to a screen reader.
void sayMessage(Ui::ProgressionWindow& ui, const QString& message);

} // namespace tonvista::app
