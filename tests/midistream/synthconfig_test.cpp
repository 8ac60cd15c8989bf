// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthconfig.h"
#include "utils/reasontext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

// Gives each case a fresh temporary directory, so the outcome of a search does not depend on the
// SoundFonts installed on the machine.
class SoundFontSearchTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case works with paths in a
    // directory that could not be created.
    void SetUp() override { ASSERT_TRUE(m_directory.isValid()); }

    // The file is left empty, which is enough because the search goes by whether a file can be
    // read and not by its content. EXPECT is used since ASSERT cannot return from a function with
    // a result.
    QString make(const QString& name)
    {
        const QString path = m_directory.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QString missing(const QString& name) const { return m_directory.filePath(name); }

    QTemporaryDir m_directory;
};

TEST_F(SoundFontSearchTest, TakesTheFirstReadableFileInOrder)
{
    const QString fluidDefault = make(QStringLiteral("default-GM.sf2"));
    const QString fixed = make(QStringLiteral("TimGM6mb.sf2"));
    // Opening a file for writing does not create its directory, so this has to come before the two
    // files made in it.
    QDir(m_directory.path()).mkdir(QStringLiteral("fonts"));
    const QString inDirectory = make(QStringLiteral("fonts/b.sf2"));
    // The second candidate makes the name order matter: b.sf2 has to win over c.sf2.
    make(QStringLiteral("fonts/c.sf2"));
    struct Case {
        const char* what;
        SoundFontSearch search;
        QString expected;
    } const cases[] = {
        {"FluidSynth's default first", {{}, fluidDefault, {fixed}, {m_directory.filePath("fonts")}}, fluidDefault},
        {"then the fixed files", {{}, missing("none.sf2"), {missing("FluidR3_GM.sf2"), fixed}, {}}, fixed},
        {"then the directories in name order", {{}, {}, {missing("x.sf2")}, {m_directory.filePath("fonts")}}, inDirectory},
    };
    // The first search has a readable file at every later stage too, so only the order decides it.
    // The others take away the earlier candidates, and a missing file is passed over without
    // leaving a reason behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const utils::Result<QString> choice = locateSoundFont(c.search);
        EXPECT_EQ(choice.valueOr({}), c.expected);
        EXPECT_TRUE(utils::reasonText(choice.reason()).isEmpty());
    }
}

TEST_F(SoundFontSearchTest, TheVariableNamesTheOnlyChoice)
{
    const QString own = make(QStringLiteral("own.sf2"));
    const QString fixed = make(QStringLiteral("FluidR3_GM.sf2"));
    // Both files exist, so the first field, the variable's value, wins by rank and not because the
    // others are absent.
    EXPECT_EQ(locateSoundFont({own, fixed, {fixed}, {}}).valueOr({}), own);
    // The fixed file is readable here, yet the search must still fail: once the variable is set
    // there is no fallback, and the reason names the variable to correct.
    const utils::Result<QString> unreadable = locateSoundFont({missing("typo.sf2"), fixed, {fixed}, {}});
    EXPECT_FALSE(unreadable.ok()) << "a wrong variable is reported, not passed over";
    EXPECT_TRUE(utils::reasonText(unreadable.reason()).contains(QStringLiteral("TONVISTA_SOUNDFONT")));
}

TEST_F(SoundFontSearchTest, NoSoundFontNamesThePackageToInstall)
{
    // Every stage is given a path that does not exist, the directory included, so the search runs
    // to its end and the reason has to offer both remedies.
    const utils::Result<QString> none = locateSoundFont({{}, missing("a.sf2"), {missing("b.sf2")}, {missing("dir")}});
    EXPECT_FALSE(none.ok());
    EXPECT_TRUE(utils::reasonText(none.reason()).contains(QStringLiteral("fluid-soundfont-gm")));
    EXPECT_TRUE(utils::reasonText(none.reason()).contains(QStringLiteral("TONVISTA_SOUNDFONT")));
}

TEST(AudioOutputConfig, DefaultsAndVariables)
{
    // The table fixes the accepted ranges, 64 to 8192 for the period size and 2 to 64 for the
    // periods, both ends included. A value outside them, or not a number, falls back to 256 or 2
    // and adds one warning each, while an empty value takes the default silently. A named driver
    // is trimmed and replaces the list of three.
    struct Case {
        const char* what;
        QString driver, periodSize, periods;
        QStringList drivers;
        int expectedSize, expectedPeriods;
        qsizetype warnings;
    } const cases[] = {
        {"defaults", {}, {}, {}, {"pulseaudio", "alsa", "jack"}, 256, 2, 0},
        {"a named driver alone", "alsa", "512", "3", {"alsa"}, 512, 3, 0},
        {"the ends of the ranges", " jack ", "64", "64", {"jack"}, 64, 64, 0},
        {"the other ends", {}, "8192", "2", {"pulseaudio", "alsa", "jack"}, 8192, 2, 0},
        {"not numbers keep the defaults", {}, "big", "-", {"pulseaudio", "alsa", "jack"}, 256, 2, 2},
        {"numbers out of range keep the defaults", " jack ", "1", "1000", {"jack"}, 256, 2, 2},
        {"zero and below", {}, "0", "-5", {"pulseaudio", "alsa", "jack"}, 256, 2, 2},
        {"far too many", {}, "99999999", "abc", {"pulseaudio", "alsa", "jack"}, 256, 2, 2},
        {"one of each", {}, "1", "1", {"pulseaudio", "alsa", "jack"}, 256, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioOutputConfig config = audioOutputConfig(c.driver, c.periodSize, c.periods);
        EXPECT_EQ(config.drivers, c.drivers);
        EXPECT_EQ(config.driverChosen, !c.driver.isEmpty());
        EXPECT_EQ(config.periodSize, c.expectedSize);
        EXPECT_EQ(config.periods, c.expectedPeriods);
        // The size is checked before the texts, since the loop below would pass without checking
        // anything if a warning were missing altogether.
        ASSERT_EQ(config.warnings.size(), c.warnings);
        for (const QString& warning : config.warnings)
            EXPECT_TRUE(warning.contains(QStringLiteral("is not a whole number from"))) << warning.toStdString();
    }
    // The driver and the periods are empty and give no warning, so the single one must come from
    // the period size. Its text quotes the rejected value, the range and the default used instead.
    const QStringList warnings = audioOutputConfig({}, QStringLiteral("abc"), {}).warnings;
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.front(),
              QStringLiteral("TONVISTA_PERIOD_SIZE=abc is not a whole number from 64 to 8192; the default 256 is used."));
}

} // namespace
} // namespace tonvista::midigen
