// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colorfile.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/app/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tonvista::app {
namespace {

using testing::ErrorBoxWatcher;
using testing::MainWindowDriver;
using testing::TmpfsMount;

const QByteArray kOldFile("255\r\n65280\r\n");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ColorFileAccess : public ::testing::Test {
protected:
    [[nodiscard]] QString path(const QString& name = QLatin1String(kColorFileName)) const
    {
        return m_dir.filePath(name);
    }
    QTemporaryDir m_dir;
};

TEST_F(ColorFileAccess, NoFileMeansDefaults)
{
    EXPECT_FALSE(loadColorFile(path()).exists);
    // A directory of that name is no colour file either.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QLatin1String(kColorFileName)));
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_FALSE(load.exists);
    EXPECT_TRUE(load.error.isEmpty());
}

TEST_F(ColorFileAccess, LoadsWhatTheTextHolds)
{
    writeFile(path(), "  $FF\n\n65280 1\r\n");
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_TRUE(load.exists);
    EXPECT_EQ(load.whitekeycolor, 255);
    EXPECT_EQ(load.blackkeycolor, 65280);
    EXPECT_TRUE(load.error.isEmpty());
}

TEST_F(ColorFileAccess, AnUnreadableFileIsAnErrorWithBlackColours)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may read any file, so none is unreadable here";
    writeFile(path(), kOldFile);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_TRUE(load.exists);
    EXPECT_FALSE(load.error.isEmpty());
    EXPECT_EQ(load.whitekeycolor, 0);
    EXPECT_EQ(load.blackkeycolor, 0);
}

TEST_F(ColorFileAccess, SavingReplacesTheFileAndMakesItsFolder)
{
    writeFile(path(), "old text that is longer than the new one\r\n");
    EXPECT_EQ(saveColorFile(path(), 15907497, 10577236), QString());
    EXPECT_EQ(readFile(path()), "15907497\r\n10577236\r\n");

    const QString nested = m_dir.filePath(QStringLiteral("config/tonvista/tonvista.config"));
    EXPECT_EQ(saveColorFile(nested, -1, 0), QString());
    EXPECT_EQ(readFile(nested), "-1\r\n0\r\n");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"tonvista.config"}));
}

TEST_F(ColorFileAccess, AFullDiskKeepsTheOldFileWhole)
{
    TmpfsMount disk(m_dir.path(), 16);
    if (!disk.mounted())
        GTEST_SKIP() << disk.error().toStdString();
    writeFile(path(), kOldFile);
    disk.fill();
    const QString error = saveColorFile(path(), 1, 2);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains(path())) << error.toStdString();
    EXPECT_EQ(readFile(path()), kOldFile);
}

TEST_F(ColorFileAccess, AReadOnlyFolderKeepsTheOldFileWhole)
{
    TmpfsMount disk(m_dir.path(), 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.error().toStdString();
    writeFile(path(), kOldFile);
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_FALSE(saveColorFile(path(), 1, 2).isEmpty());
    EXPECT_EQ(readFile(path()), kOldFile);
    EXPECT_EQ(loadColorFile(path()).whitekeycolor, 255);
}

TEST_F(ColorFileAccess, LivesBesideTheProgramWhenItCanElseInTheConfigFolder)
{
    const QString program = m_dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString beside = QDir(program).filePath(QLatin1String(kColorFileName));
    EXPECT_EQ(colorFilePath(program), beside); // a writable folder

    TmpfsMount readOnly(program, 64);
    if (!readOnly.mounted())
        GTEST_SKIP() << readOnly.error().toStdString();
    ASSERT_TRUE(readOnly.makeReadOnly());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
    EXPECT_EQ(colorFilePath(program), m_dir.filePath(QStringLiteral("xdg/tonvista/tonvista.config")));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(ColorFileAccess, AnInstalledProgramKeepsItInTheConfigFolder)
{
    const QString program = m_dir.filePath(QStringLiteral("usr/bin"));
    const QString applications = m_dir.filePath(QStringLiteral("usr/share/applications"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(applications));
    writeFile(QDir(applications).filePath(QStringLiteral("org.tonvista.Tonvista.desktop")), "");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
    EXPECT_EQ(colorFilePath(program), m_dir.filePath(QStringLiteral("xdg/tonvista/tonvista.config")));
    // A file the user put beside the program still wins.
    const QString beside = QDir(program).filePath(QLatin1String(kColorFileName));
    writeFile(beside, kOldFile);
    EXPECT_EQ(colorFilePath(program), beside);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(ColorFileAccess, AFileAlreadyBesideTheProgramIsUsedEvenInAReadOnlyFolder)
{
    const QString program = m_dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(program));
    TmpfsMount portable(program, 64);
    if (!portable.mounted())
        GTEST_SKIP() << portable.error().toStdString();
    const QString beside = QDir(program).filePath(QLatin1String(kColorFileName));
    writeFile(beside, kOldFile);
    ASSERT_TRUE(portable.makeReadOnly());
    EXPECT_EQ(colorFilePath(program), beside);
}

TEST(ColorFileAtClose, AFailedWriteIsReportedAndTheProgramStillEnds)
{
    QTemporaryDir dir;
    TmpfsMount disk(dir.path(), 16);
    if (!disk.mounted())
        GTEST_SKIP() << disk.error().toStdString();
    ErrorBoxWatcher errors;
    MainWindowDriver tonvista(kOldFile, dir.path());
    disk.fill();
    tonvista.form().workbench().setKeyColors(1, 2);
    tonvista.click("Closebutton");
    EXPECT_FALSE(tonvista.form().isVisible());
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].startsWith("Cannot write the colour file"));
    EXPECT_EQ(tonvista.colorFile(), kOldFile);
}

} // namespace
} // namespace tonvista::app
