// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;
class QRect;
class QWidget;

namespace tonvista::app {

/// Places a main window of fixed size on a screen whose free area is
/// `available`. When the window fits, it is centred there and nothing else
/// changes. When it does not, its client area `content` scrolls inside a
/// window that fits, with the menu bar and the notes line in view, and the
/// window is placed inside the free area; the controls keep their size and
/// their sharpness. Returns whether the content scrolls.
bool placeOnScreen(QMainWindow& window, QWidget& content, const QRect& available);

} // namespace tonvista::app
