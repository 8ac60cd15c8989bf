// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tonvista::app {

/// Says a short text to a screen reader without moving the focus: the chord after each change, an
/// error. Where Qt has announcements (6.8 on) it sends one; before that the text becomes what the
/// focused object describes itself as, with the change event a reader follows, and the object's own
/// description comes back when the focus leaves it. In a list the focused object is its current item.
class SpokenNote : public QObject {
    Q_OBJECT

public:
    explicit SpokenNote(QObject* parent = nullptr);
    ~SpokenNote() override;

    /// Says `text` once, after what is being said now.
    void say(const QString& text);
    /// Says `text` at once, in place of what is being said now: for errors.
    void alert(const QString& text);

    /// What the focused object reports now as said by this note; empty when nothing was said to it.
    [[nodiscard]] QString lastSaid() const { return m_said; }

private:
    void speak(const QString& text, bool assertive);
    void restore();

    QPointer<QWidget> m_target;
    int m_item = -1; // the list row spoken on, or -1
    QString m_ownDescription;
    QString m_said;
};

} // namespace tonvista::app
