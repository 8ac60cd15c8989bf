// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tonvista::app {

/// Turns SIGTERM, SIGINT and SIGHUP (a session that ends, Ctrl+C in a
/// terminal) into a `terminationRequested` signal on the event loop, so the
/// program can close its main window the normal way and keep its colours.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tonvista::app
