// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <functional>

namespace tonvista::app {

/// The application object. An error that escapes an event handler ends up
/// here, in the one place that catches it: it is shown in the error box
/// titled "Tonvista" (error icon, OK), and the event loop goes on.
class TonvistaApplication : public QApplication {
    Q_OBJECT

public:
    /// Called instead of showing the box, with the error's message.
    using ErrorBoxHook = std::function<void(const QString& message)>;

    TonvistaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Replaces the error box (tests watch the messages); returns the hook
    /// it replaces. An empty hook shows the real box.
    static ErrorBoxHook setErrorBoxHook(ErrorBoxHook hook);
    /// The error box, or the hook when one is set.
    static void showErrorBox(const QString& message);
};

} // namespace tonvista::app
