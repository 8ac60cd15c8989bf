// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/tonvistaapplication.h"

#include <QMessageBox>

#include <exception>
#include <utility>

namespace tonvista::app {

namespace {

// Keeps exceptions thrown by event handlers from leaving the event loop: notify() catches them and
// passes the message to showErrorBox(), which calls the hook if one is set and otherwise opens a
// modal box. The hook is one static, shared by all callers and empty at first.
TonvistaApplication::ErrorBoxHook& errorBoxHook()
{
    static TonvistaApplication::ErrorBoxHook hook;
    return hook;
}

} // namespace

TonvistaApplication::TonvistaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tonvista"));
}

bool TonvistaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(tr("Er is een onbekende fout opgetreden."));
    }
    // Reached only after an exception; the event then counts as not handled.
    return false;
}

TonvistaApplication::ErrorBoxHook TonvistaApplication::setErrorBoxHook(ErrorBoxHook hook)
{
    return std::exchange(errorBoxHook(), std::move(hook));
}

void TonvistaApplication::showErrorBox(const QString& message)
{
    if (const ErrorBoxHook& hook = errorBoxHook()) {
        hook(message);
        return;
    }
    // Returns once the box is closed, so notify() waits here. Without an active window the box has
    // no parent.
    QMessageBox::critical(activeWindow(), QStringLiteral("Tonvista"), message);
}

} // namespace tonvista::app
