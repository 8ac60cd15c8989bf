// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "dialogs/layoutfonts.h"
#include "midigen/stream/default/linkedsounddevices.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace tonvista::testing {

void prepareWidgetTests(int& argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // What sounds plays on the libraries the suites link, not through the sound module.
    midigen::SoundDevices::install(&midigen::linkedSoundDevices());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

int runPreparedWidgetTests()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    dialogs::installFontSubstitutes();
    return RUN_ALL_TESTS();
}

} // namespace tonvista::testing
