// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "dialogs/layoutfonts.h"
#include "midigen/stream/default/linkedsounddevices.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tonvista::testing {

namespace {

// The offscreen platform's screen is 800 x 600 unless a configuration file
// names another; the file lives as long as the test program.
QByteArray offscreenWithScreen(QSize screen)
{
    const QString path = QDir::temp().filePath(QStringLiteral("tonvista-offscreen-%1.json").arg(getpid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QByteArrayLiteral("offscreen");
    file.write(QStringLiteral(R"({"screens": [{"name": "Offscreen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    static const struct Remove {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{path};
    return QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(path);
}

} // namespace

void prepareWidgetTests(int& argc, char** argv, QSize screen)
{
    ::testing::InitGoogleTest(&argc, argv);
    // What sounds plays on the libraries the suites link, not through the sound module.
    midigen::SoundDevices::install(&midigen::linkedSoundDevices());
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", offscreenWithScreen(screen));
}

int runPreparedWidgetTests()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    dialogs::installFontSubstitutes();
    return RUN_ALL_TESTS();
}

} // namespace tonvista::testing
