// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/installedsoundfont.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tonvista::cli::testing {

/// A test of the built tool on the embedded synthesizer: skipped without a SoundFont, with a
/// folder of its own for the files it writes.
class SoundFontFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!midigen::testing::soundFontInstalled())
            GTEST_SKIP() << midigen::testing::kNoSoundFont;
        ASSERT_TRUE(m_directory.isValid());
    }

    [[nodiscard]] QString path(const QString& name) const { return m_directory.filePath(name); }

    QTemporaryDir m_directory;
};

} // namespace tonvista::cli::testing
