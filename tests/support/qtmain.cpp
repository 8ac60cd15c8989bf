// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stream tests post events, so they run inside a QCoreApplication.
#include "midigen/stream/default/linkedsounddevices.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // What sounds plays on the libraries the suite links, not through the sound module.
    const tonvista::midigen::ScopedSoundDevices sound(tonvista::midigen::linkedSoundDevices());
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
