// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/optionsdriver.h"

#include "app/options/findermode.h"
#include "app/options/windowoptions.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app::testing {

WindowOptions& options(MainWindowDriver& tonvista) { return tonvista.form().options(); }

QMenu* openOptionsMenu(MainWindowDriver& tonvista)
{
    QMenuBar* bar = tonvista.form().menuBar();
    auto* menu = tonvista.control<QMenu>("Opties1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // `clickEntry` needs the menu on screen, so wait before handing it out.
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    return menu;
}

void clickEntry(QMenu* menu, QAction* entry)
{
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // Waiting for the menu to close keeps an open popup from catching the test's next click.
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

QStringList openSubmenu(QMenu* submenu)
{
    // `popup` returns at once, unlike `exec`, and emits `aboutToShow`, so entries filled in on
    // opening are in the list. The submenu stays open for `clickEntry`; otherwise the caller hides
    // it.
    submenu->popup(QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); }));
    QStringList texts;
    for (const QAction* action : submenu->actions())
        texts << action->text();
    return texts;
}

QAction* entry(QMenu* menu, const QString& text)
{
    // The text must match exactly, including any `&` mnemonic; of duplicates, the first wins.
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void startFinder(MainWindowDriver& tonvista)
{
    QMenu* menu = openOptionsMenu(tonvista);
    clickEntry(menu, tonvista.control<QAction>("Akkoordzoeken1"));
    ASSERT_TRUE(options(tonvista).finder().isActive());
}

void clickKey(MainWindowDriver& tonvista, int key)
{
    // Mouse positions are logical pixels like `keyCentre`, so the device pixel ratio that
    // `litKeysIn` applies isn't needed here.
    QTest::mouseClick(tonvista.control("Image1"), Qt::LeftButton, {}, keyCentre(key));
}

QString optionsPath(const MainWindowDriver& tonvista)
{
    // Only the path is built; the file needn't exist. For `/x/tonvista.config` it gives
    // `/x/options.conf`.
    return QFileInfo(tonvista.colorFilePath()).dir().filePath(QStringLiteral("options.conf"));
}

} // namespace tonvista::app::testing
