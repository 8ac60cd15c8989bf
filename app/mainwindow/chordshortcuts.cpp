// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/chordshortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tonvista::app {

namespace {

// White roots by their letter, black roots by their place among the five black keys (Shift with a
// digit gives another key on most layouts).
constexpr std::array<const char*, 12> kRootKeys{
    "Ctrl+Shift+C", "Ctrl+1", "Ctrl+Shift+D", "Ctrl+2", "Ctrl+Shift+E", "Ctrl+Shift+F",
    "Ctrl+3", "Ctrl+Shift+G", "Ctrl+4", "Ctrl+Shift+A", "Ctrl+5", "Ctrl+Shift+B"};
// Sharps: S (sharp, kruiS); flats: L (fLat, moL). Inversions on the arrows up and down, play on Enter.
constexpr std::array<const char*, 6> kOtherKeys{"Ctrl+Shift+S",    "Ctrl+Shift+L",     "Ctrl+Shift+Down",
                                                "Ctrl+Shift+Up",   "Ctrl+Return",      "Ctrl+Shift+Return"};

QString withKeys(const QString& tip, const QKeySequence& keys)
{
    return tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

} // namespace

std::vector<QKeySequence> ChordShortcuts::keys()
{
    std::vector<QKeySequence> all;
    for (const char* keys : kRootKeys)
        all.emplace_back(QString::fromLatin1(keys));
    for (const char* keys : kOtherKeys)
        all.emplace_back(QString::fromLatin1(keys));
    return all;
}

ChordShortcuts::ChordShortcuts(QMenuBar& bar, const SpeedButtons& buttons)
    : QObject(&bar)
    , m_buttons(buttons)
{
    m_menu = new QMenu(tr("&Akkoord"), &bar);
    m_menu->setObjectName(QStringLiteral("Akkoordmenu"));
    bar.addMenu(m_menu);

    const std::vector<QKeySequence> all = keys();
    m_roots = m_menu->addMenu(tr("&Grondtoon"));
    m_roots->setObjectName(QStringLiteral("Grondtoonmenu"));
    for (std::size_t i = 0; i < buttons.roots.size(); ++i) {
        QAbstractButton* root = buttons.roots[i];
        add(*m_roots, root, root->text(), all[i]);
        root->setToolTip(withKeys(tr("Grondtoon"), all[i]));
    }
    connect(m_roots, &QMenu::aboutToShow, this, &ChordShortcuts::nameBlackRoots);
    m_menu->addSeparator();
    add(*m_menu, buttons.sharps, tr("&Kruisen"), all[12]);
    add(*m_menu, buttons.flats, tr("&Mollen"), all[13]);
    m_menu->addSeparator();
    add(*m_menu, buttons.invertDown, tr("&Vorige omkering"), all[14]);
    add(*m_menu, buttons.invertUp, tr("V&olgende omkering"), all[15]);
    m_menu->addSeparator();
    add(*m_menu, buttons.playStruck, tr("Akkoord aan&slaan"), all[16]);
    add(*m_menu, buttons.playArpeggio, tr("A&rpeggio spelen"), all[17]);
    for (std::size_t i = 12; i < all.size(); ++i)
        m_targets[i]->setToolTip(withKeys(m_targets[i]->toolTip(), all[i]));
}

void ChordShortcuts::add(QMenu& menu, QAbstractButton* button, const QString& text, const QKeySequence& keys)
{
    QAction* action = menu.addAction(text);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The button's own press, so the entry does all that a click does.
    connect(action, &QAction::triggered, button, [this, button] {
        if (!button->isEnabled())
            return;
        emit aboutToPress(button);
        button->click();
    });
    m_actions.push_back(action);
    m_targets.push_back(button);
}

// The black roots' entries read as their buttons do, with sharps or with flats.
void ChordShortcuts::nameBlackRoots()
{
    for (std::size_t i = 0; i < m_buttons.roots.size(); ++i)
        m_actions[i]->setText(m_buttons.roots[i]->text());
}

} // namespace tonvista::app
