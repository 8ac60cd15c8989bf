// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QWidget;

namespace tonvista::app {

/// Gives a screen reader the role a widget plays where Qt's own guess is wrong: a window of its
/// own made from a plain widget is a window, not a filler; a label that tells what went wrong is an
/// alert, spoken as it appears. Installed once, before the first accessible object is asked for.
void installAccessibleRoles();

/// `widget`, a plain QWidget that is a window of its own, is a window to a screen reader.
void markAsWindow(QWidget& widget);
/// `label` shows errors: an alert, its text its description.
void markAsAlert(QLabel& label);
/// `widget` is a notification: a screen reader says its description each time it is shown.
void markAsNotification(QWidget& widget);

} // namespace tonvista::app
