// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tonvista::app {

class StatusNote;

/// What the window says when nothing can sound: a note in the window's line
/// in words a player can act on ("Installeer het pakket fluid-soundfont-gm"),
/// with the technical detail in its tooltip; gone again once a play command
/// sounds.
class SoundStatus {
    Q_DECLARE_TR_FUNCTIONS(tonvista::app::SoundStatus)

public:
    explicit SoundStatus(StatusNote& note) : m_note(note) {}

    /// There is no sound, for the reason the MIDI system gives (an English
    /// sentence naming what to install or set).
    void showNoSound(const QString& reason);
    /// Playing works: the note about it goes.
    void showSound();

    /// The note and its detail for a reason of the MIDI system.
    struct Note {
        QString text;
        QString detail;
    };
    [[nodiscard]] static Note noteFor(const QString& reason);

private:
    StatusNote& m_note;
    QString m_shown;
};

} // namespace tonvista::app
