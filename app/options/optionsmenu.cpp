// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/optionsmenu.h"

#include "app/options/findermode.h"
#include "app/options/inputoption.h"
#include "app/options/outputoption.h"
#include "app/options/spellingoption.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tonvista::app {

namespace {

// Empties a submenu that is filled anew each time it opens, and gives it a
// new group for its exclusive entries.
QActionGroup& freshGroup(QMenu& menu)
{
    // clear() removes the actions but not the groups, which are children of the menu and would
    // otherwise pile up with each opening.
    menu.clear();
    qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    // The menu owns the group, so the reference holds until the next call for the same menu.
    return *new QActionGroup(&menu);
}

} // namespace

OptionsMenu::OptionsMenu(QMenu& options, FinderMode& finder, SpellingOption& spelling,
                         OutputOption& output, InputOption& input)
    : m_options(options)
    , m_finder(finder)
    , m_spelling(spelling)
    , m_output(output)
    , m_input(input)
{
    // aboutToShow is emitted before the menu appears, so the entries are already there at its
    // first opening.
    connect(&m_options, &QMenu::aboutToShow, this, &OptionsMenu::buildMenu);
}

QAction* OptionsMenu::finderAction()
{
    // Lets a caller have the entry before the menu was ever opened; the other getters do the same.
    buildMenu();
    return m_finderAction;
}

QAction* OptionsMenu::spellingAction()
{
    buildMenu();
    return m_spellingAction;
}

QMenu* OptionsMenu::outputMenu()
{
    buildMenu();
    return m_outputMenu;
}

QMenu* OptionsMenu::inputMenu()
{
    buildMenu();
    return m_inputMenu;
}

void OptionsMenu::showInputState()
{
    // Nothing is built just to show the state: buildMenu calls this itself once the submenu
    // exists.
    if (m_inputMenu == nullptr)
        return;
    // A submenu is greyed out through the action that stands for it in its parent menu.
    m_inputMenu->menuAction()->setEnabled(m_input.keyboard().isOpen());
    // The sequencer's own reason is a technical sentence; the entry says what it means.
    m_inputMenu->menuAction()->setToolTip(
        m_input.keyboard().availability().ok()
            ? QString()
            : tr("MIDI-invoer is hier niet mogelijk: de ALSA-sequencer van het systeem (/dev/snd/seq) is niet "
                 "te openen."));
}

void OptionsMenu::buildMenu()
{
    // The finder entry doubles as the mark that the menu is built; all four pointers are set in
    // the same call.
    if (m_finderAction != nullptr)
        return;
    m_options.setToolTipsVisible(true);
    m_options.addSeparator();

    m_finderAction = m_options.addAction(tr("Akkoord &zoeken"));
    m_finderAction->setObjectName(QStringLiteral("Akkoordzoeken1"));
    m_finderAction->setCheckable(true);
    // Set before the connection below, so taking over the current state does not call setActive.
    m_finderAction->setChecked(m_finder.isActive());
    connect(m_finderAction, &QAction::toggled, &m_finder, &FinderMode::setActive);
    // The two connections do not loop: when the finder reports a change the entry already shows,
    // setChecked emits nothing.
    connect(&m_finder, &FinderMode::activeChanged, m_finderAction, &QAction::setChecked);

    m_spellingAction = m_options.addAction(tr("&Spelling volgens de harmonieleer"));
    m_spellingAction->setObjectName(QStringLiteral("Harmonieleer1"));
    m_spellingAction->setCheckable(true);
    m_spellingAction->setChecked(m_spelling.isOn());
    connect(m_spellingAction, &QAction::toggled, &m_spelling, &SpellingOption::setOn);
    connect(&m_spelling, &SpellingOption::changed, m_spellingAction, &QAction::setChecked);

    m_options.addSeparator();
    m_outputMenu = m_options.addMenu(tr("MIDI-&uitvoer"));
    m_outputMenu->setObjectName(QStringLiteral("MIDIuitvoer1"));
    // Each QMenu has its own setting for tool tips, so the one on the parent menu does not cover
    // this submenu.
    m_outputMenu->setToolTipsVisible(true);
    // Filled at each opening, so the list follows ports that come and go.
    connect(m_outputMenu, &QMenu::aboutToShow, this,
            [this] { m_output.fillMenu(*m_outputMenu, freshGroup(*m_outputMenu)); });

    m_inputMenu = m_options.addMenu(tr("MIDI-&invoer"));
    m_inputMenu->setObjectName(QStringLiteral("MIDIinvoer1"));
    // Has to follow the assignment of m_inputMenu, as showInputState returns at once while that is
    // null.
    showInputState();
    connect(m_inputMenu, &QMenu::aboutToShow, this,
            [this] { m_input.fillMenu(*m_inputMenu, freshGroup(*m_inputMenu)); });
}

} // namespace tonvista::app
