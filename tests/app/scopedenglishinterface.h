// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/startup/interfacelanguage.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace tonvista::app::testing {

/// The English interface while it lives (for the windows made after it), the Dutch one again after it.
class ScopedEnglishInterface {
public:
    ScopedEnglishInterface()
    {
        EXPECT_TRUE(installInterfaceTranslation(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    }
    ~ScopedEnglishInterface() { removeInterfaceTranslation(); }
    ScopedEnglishInterface(const ScopedEnglishInterface&) = delete;
    ScopedEnglishInterface& operator=(const ScopedEnglishInterface&) = delete;
};

} // namespace tonvista::app::testing
