// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/highcontrastoption.h"

#include "app/settings/savedoptions.h"
#include "app/widgets/keyboardview.h"

#include <QAction>
#include <QMenu>

namespace tonvista::app {

// Keeps a checkable menu entry, the saved choice and the keyboard picture in step. The saved
// choice is what counts: a toggle of the entry runs setOn, which stores it, and applyKept then
// copies it to the entry and the picture.
HighContrastOption::HighContrastOption(QMenu& menu, KeyboardView& picture, SavedOptions& saved)
    : m_picture(picture)
    , m_saved(saved)
{
    m_action = new QAction(tr("&Duidelijke toetsen"), &menu);
    m_action->setObjectName(QStringLiteral("Duidelijketoetsen1"));
    m_action->setCheckable(true);
    m_action->setToolTip(tr("Verlichte toetsen in sterk afstekende kleuren, elk met een stip"));
    connect(m_action, &QAction::toggled, this, &HighContrastOption::setOn);
    // Beside the key colours, when the menu first opens: until then it is the window's own menu.
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] {
        // aboutToShow comes at each opening, but the entry goes in once.
        if (menu.actions().contains(m_action))
            return;
        const QList<QAction*> entries = menu.actions();
        // A null position makes insertAction append, which covers a menu of one entry or none.
        menu.insertAction(entries.size() > 1 ? entries[1] : nullptr, m_action);
    });
}

bool HighContrastOption::isOn() const { return m_saved.choices().highContrastKeys; }

void HighContrastOption::setOn(bool on)
{
    // The setChecked in applyKept can emit toggled and come back here; the value then equals the
    // saved one, so it is not saved twice.
    if (on != isOn()) {
        m_saved.choices().highContrastKeys = on;
        m_saved.save();
    }
    applyKept();
}

void HighContrastOption::applyKept()
{
    m_action->setChecked(isOn());
    m_picture.setHighContrast(isOn());
}

} // namespace tonvista::app
