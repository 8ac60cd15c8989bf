// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tonvista::app {

/// Names the main window's controls for a screen reader by the labels beside them, and says what
/// the quit button does: the formula list, the tones field, the instrument list, "Stop".
void nameControls(QWidget& window);

} // namespace tonvista::app
