// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/spellingoption.h"

#include "app/widgets/chordwindow.h"
#include "app/options/findermode.h"
#include "app/settings/savedoptions.h"

namespace tonvista::app {

SpellingOption::SpellingOption(ChordWindow& window, const chords::ChordWorkbench& workbench,
                               FinderMode& finder, SavedOptions& saved)
    : m_window(window)
    , m_workbench(workbench)
    , m_finder(finder)
    , m_saved(saved)
{
}

bool SpellingOption::isOn() const { return m_saved.choices().spellByDegree; }

void SpellingOption::setOn(bool on)
{
    if (on == isOn())
        return;
    m_saved.choices().spellByDegree = on;
    takeEffect();
    m_saved.save();
}

void SpellingOption::applyKept() { takeEffect(); }

void SpellingOption::takeEffect()
{
    const bool on = isOn();
    m_finder.setSpellByDegree(on);
    // Before the first activation there is no chord to show yet.
    if (m_workbench.formulaSelection() >= 0)
        m_window.showChord();
    // Last, so that a window showing a chord of its own over the main window's shows it anew.
    emit changed(on);
}

void SpellingOption::follow() { m_speller.follow(m_workbench); }

void SpellingOption::showTones()
{
    if (isOn())
        m_window.showTones(QString::fromStdString(m_speller.field(m_workbench)));
}

} // namespace tonvista::app
