// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistream.h"

#include <QCoreApplication>
#include <QObject>

#include <vector>

namespace tonvista::midigen::testing {

/// A receiver that keeps the notifications dispatched to it, in order.
class NotificationRecorder : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() != MidiNotificationEvent::eventType())
            return QObject::event(event);
        const auto* notification = static_cast<MidiNotificationEvent*>(event);
        notifications.push_back(notification->notification());
        headers.push_back(notification->header());
        return true;
    }

    /// Dispatches what has been posted and returns everything received so far.
    const std::vector<MidiNotification>& dispatched()
    {
        QCoreApplication::sendPostedEvents(this);
        return notifications;
    }

    std::vector<MidiNotification> notifications;
    std::vector<const MidiHeader*> headers;
};

} // namespace tonvista::midigen::testing
