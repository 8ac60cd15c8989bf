// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace tonvista::testing {

/// The offscreen screen of the widget tests, in device pixels: large enough for the windows at a
/// scale of two.
inline constexpr QSize kTestScreen(2560, 1600);

/// Reads GoogleTest's options from the command line and, without a display or with the offscreen
/// platform asked for, chooses Qt's offscreen platform with a screen of `screen` device pixels (also when CTest lists the tests); to be called
/// before the application is made.
void prepareWidgetTests(int& argc, char** argv, QSize screen = kTestScreen);

/// Runs the tests in the application made since: a closed main window must not quit it under the
/// next test, and the widgets show the fonts the program uses.
[[nodiscard]] int runPreparedWidgetTests();

/// The main of a GoogleTest program whose tests drive real widgets in an `Application`, a
/// QApplication or one derived from it.
template <class Application>
int runWidgetTests(int argc, char** argv, QSize screen = kTestScreen)
{
    prepareWidgetTests(argc, argv, screen);
    Application application(argc, argv);
    return runPreparedWidgetTests();
}

} // namespace tonvista::testing
