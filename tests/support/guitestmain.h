// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/layoutfonts.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace tonvista::testing {

/// The main of a GoogleTest program whose tests drive real widgets: without a
/// display it runs on Qt's offscreen platform (also when CTest lists the
/// tests), with the fonts the program uses.
template <class Application>
int runWidgetTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    Application application(argc, argv);
    // A closed main window must not quit the application under the next test.
    Application::setQuitOnLastWindowClosed(false);
    dialogs::installFontSubstitutes();
    return RUN_ALL_TESTS();
}

} // namespace tonvista::testing
