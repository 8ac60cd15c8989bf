// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QActionGroup;
class QMenu;

namespace tonvista::app {

class SavedOptions;
class StatusNote;

/// The MIDI output of the play commands: the embedded synthesizer, or an ALSA
/// port chosen by its name and kept in the options file.
class OutputOption : public QObject {
    Q_OBJECT

public:
    OutputOption(SavedOptions& saved, StatusNote& note);

    /// The output device of the play commands now: -1 the embedded
    /// synthesizer, 0.. the ALSA ports, the chosen port found by its name. A
    /// chosen port that is not there gives the embedded synthesizer, with a
    /// note in the window until the port is back or another output is chosen.
    [[nodiscard]] int device();

    /// Adds an entry per output to the emptied `menu`, exclusive in `group`,
    /// the one that plays now checked.
    void fillMenu(QMenu& menu, QActionGroup& group);

private:
    void choose(const QString& port);

    SavedOptions& m_saved;
    StatusNote& m_note;
};

} // namespace tonvista::app
