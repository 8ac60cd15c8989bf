// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tonvista::app {

/// Says a short text to a screen reader without moving the focus: the chord after each change, an
/// error. Where Qt has announcements (6.8 on) it sends one. Before that a notification in the
/// focused window says it, and the text becomes what the focused object describes itself as (a
/// list's items keep theirs, which a reader says as they take the focus), until the focus leaves it.
class SpokenNote : public QObject {
    Q_OBJECT

public:
    explicit SpokenNote(QObject* parent = nullptr);
    ~SpokenNote() override;

    /// Says `text` once, after what is being said now.
    void say(const QString& text);
    /// Says `text` at once, in place of what is being said now: for errors.
    void alert(const QString& text);

    /// What was said last.
    [[nodiscard]] QString lastSaid() const { return m_said; }

private:
    void speak(const QString& text, bool assertive);
    void restore();
    void showNotice(QWidget& window, const QString& text);

    QPointer<QWidget> m_target;
    QString m_ownDescription;
    QString m_said;
};

} // namespace tonvista::app
