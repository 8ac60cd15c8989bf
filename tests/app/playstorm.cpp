// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/playstorm.h"

#include "chords/theory/formulatable.h"
#include "dialogs/keycolorsdialog.h"
#include "tests/app/mainwindowdriver.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <sstream>

namespace tonvista::app::testing {

namespace {

using std::chrono::nanoseconds;

constexpr std::array kRootButtons{"CButton",   "Cisbutton", "DButton",   "Disbutton", "EButton",   "FButton",
                                  "Fisbutton", "GButton",   "Gisbutton", "AButton",   "Aisbutton", "BButton"};
constexpr std::array kChordButtons{"molbutton", "kruisbutton", "rightbutton", "leftbutton"};

// Fractions are kept, so a handler of 1,500,000 ns shows as 1.5 ms.
double milliseconds(nanoseconds time) { return std::chrono::duration<double, std::milli>(time).count(); }

class Storm {
public:
    Storm(MainWindowDriver& tonvista, const StormTime& time) : m_tonvista(tonvista), m_time(time)
    {
        // The colour dialog's picker answers at once with a colour of its own.
        tonvista.windows().colorform->setColorPicker(
            [this](chords::Color /*current*/, QWidget* /*parent*/) -> std::optional<chords::Color> {
                // The picker always returns a colour, never an empty optional, so a click on a
                // colour box counts as a choice made. It draws from the storm's own sequence.
                return static_cast<chords::Color>(draw(0, 0xFFFFFF));
            });
    }

    StormReport run(int playClicks)
    {
        // Each round makes 0 to 3 other actions and then one play click, with a pause after every
        // one. Even rounds play the block chord, odd ones the arpeggio.
        for (int play = 0; play < playClicks; ++play) {
            const int others = draw(0, 3);
            for (int other = 0; other < others; ++other) {
                otherAction();
                pause();
            }
            timed(play % 2 == 0 ? "Blockplaybutton" : "Arpplaybutton", [&](const char* name) { m_tonvista.click(name); },
                  &m_report.longestPlayClick);
            ++m_report.playClicks;
            pause();
        }
        return m_report;
    }

private:
    // Both ends are included. All choices come from one engine, so adding or removing a single
    // draw changes everything the storm does after it.
    int draw(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(m_random); }

    template <class Action>
    void timed(const char* name, Action action, nanoseconds* longestOfKind = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        action(name);
        // The clock is read after the action returns, so any event loop the handler runs while
        // waiting counts towards its time.
        note(name, nanoseconds(clock.nsecsElapsed()), longestOfKind);
    }

    void note(const char* name, nanoseconds took, nanoseconds* longestOfKind = nullptr)
    {
        if (longestOfKind != nullptr)
            *longestOfKind = std::max(*longestOfKind, took);
        // The time and the name change together, and on a tie the earlier action keeps its place.
        if (took > m_report.longestHandler) {
            m_report.longestHandler = took;
            m_report.longestAction = name;
        }
    }

    void pause()
    {
        // One pause in four is none: the next click lands while the last one still waits to play;
        // one in eight is long enough to hear a piece to its end.
        const int kind = draw(0, 7);
        if (kind >= 2)
            m_time.pass(kind == 7 ? draw(200, 400) : draw(0, 40));
        // The check also runs when no time has passed, and so sees the state right after a click.
        m_time.check();
    }

    void otherAction()
    {
        // Of twenty equal chances, 7 go to a root, 3 to a formula, 7 to an accidental or
        // inversion, 2 to an instrument and 1 to the colour dialog.
        const int kind = draw(0, 19);
        if (kind < 7) {
            timed(kRootButtons[static_cast<std::size_t>(draw(0, kRootButtons.size() - 1))],
                  [&](const char* name) { m_tonvista.click(name); });
        } else if (kind < 10) {
            const int row = draw(0, chords::kFormulaCount - 1);
            timed("formulebox", [&](const char*) { m_tonvista.clickFormula(row); });
        } else if (kind < 17) {
            timed(kChordButtons[static_cast<std::size_t>(draw(0, kChordButtons.size() - 1))],
                  [&](const char* name) { m_tonvista.click(name); });
        } else if (kind < 19) {
            const int position = draw(0, 9);
            timed("Instrumentbox",
                  [&](const char* name) { m_tonvista.control<QComboBox>(name)->setCurrentIndex(position); });
            ++m_report.instrumentChoices;
            // Leaving here keeps the choice out of chordClicks, which is counted at the end for
            // the first three branches only.
            return;
        } else {
            openColourDialog();
            ++m_report.dialogOpenings;
            return;
        }
        ++m_report.chordClicks;
    }

    // The pieces play on while the modal dialog runs its own event loop; it closes with Annuleren, or
    // with OK after the (fake) picker has changed a colour.
    void openColourDialog()
    {
        // timed() would not do for this action: trigger() returns only when the dialog has closed,
        // and the whole time it stood open would be counted.
        QElapsedTimer clock;
        clock.start();
        const bool accept = draw(0, 1) == 0;
        // Set up before the trigger, because nothing after trigger() runs while the dialog is
        // open. The clock is captured by value and keeps its starting moment, so the reading
        // covers the opening alone.
        whenModal([this, clock, accept](QDialog* dialog) {
            note("Akkoordkleuren1", nanoseconds(clock.nsecsElapsed()));
            m_time.pass(draw(1, 40));
            m_time.check();
            if (accept) {
                // This click calls the picker set in the constructor, which answers without
                // opening a second dialog.
                QTest::mouseClick(dialog->findChild<QWidget*>("whitebox"), Qt::LeftButton);
                QTest::mouseClick(dialog->findChild<QPushButton*>("okbutton"), Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog->findChild<QPushButton*>("Button2"), Qt::LeftButton);
            }
        });
        m_tonvista.form().findChild<QAction*>("Akkoordkleuren1")->trigger();
    }

    MainWindowDriver& m_tonvista;
    const StormTime& m_time;
    // The fixed seed repeats the same storm on every run. The standard leaves the distribution's
    // algorithm open, so another standard library may draw a different one.
    std::minstd_rand m_random{20261222};
    StormReport m_report;
};

} // namespace

std::string StormReport::summary() const
{
    std::ostringstream text;
    text << playClicks << " play clicks, " << chordClicks << " chord clicks, " << instrumentChoices
         << " instrument choices, " << dialogOpenings << " colour dialogs; longest handler " << milliseconds(longestHandler)
         << " ms (" << longestAction << "), longest play click " << milliseconds(longestPlayClick) << " ms";
    return text.str();
}

StormReport runPlayStorm(MainWindowDriver& tonvista, int playClicks, const StormTime& time)
{
    // The Storm lives only for this expression, which is enough because run() returns the report
    // by value.
    return Storm(tonvista, time).run(playClicks);
}

} // namespace tonvista::app::testing
