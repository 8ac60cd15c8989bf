// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/colorfile.h"
#include "app/mainwindow/mainwindow.h"
#include "app/startup/startup.h"
#include "tests/app/withoutfileaccessrights.h"
#include "tests/app/filesandenvironment.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/app/scopedenglishinterface.h"
#include "tests/app/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

namespace tonvista::app {
namespace {

using testing::ErrorBoxWatcher;
using testing::MainWindowDriver;
using testing::readFile;
using testing::ScopedEnglishInterface;
using testing::ScopedEnvironmentVariable;
using testing::TmpfsMount;
using testing::writeFile;

// Checks how the colour file is found, read and written, first through the functions themselves
// and then through windows that are opened and closed. The faults are real ones, made in temporary
// folders: small mounted disks, files locked against writing, symlinks and directories in the
// file's place. Where the machine does not allow such a fault, the case is skipped. In most fault
// cases this old file is put there first, with 255 for the white keys and 65280 for the black
// ones, so that comparing its bytes afterwards shows whether a failed save touched it.
const QByteArray kOldFile("255\r\n65280\r\n");

// Sets or clears the immutable attribute, which keeps even root from
// replacing, renaming or writing the file; false where the file system has none.
bool setImmutable(const QString& path, bool on)
{
    // Reading access is enough here: the attribute is changed by ioctl on the descriptor, not by
    // writing to the file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read first because setting them replaces the whole set; the file's other
    // attributes must survive the change of this one bit.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// A file that this process may not write: read-only by its mode, or for root,
// who may write any file whatever its mode, immutable. Undone at the end.
class ReadOnlyFile {
public:
    // The file must exist already, and made() has to be asked before a test relies on the lock,
    // since a file system without the attribute refuses it.
    explicit ReadOnlyFile(QString path) : m_path(std::move(path))
    {
        m_immutable = geteuid() == 0;
        m_made = m_immutable ? setImmutable(m_path, true)
                             : QFile::setPermissions(m_path, QFileDevice::ReadOwner);
    }
    // An immutable file cannot be deleted either, so the attribute must go before the temporary
    // folder is removed; the object therefore has to be destroyed before that folder. A mode needs
    // no undoing, because deleting a file depends on the rights of its folder.
    ~ReadOnlyFile()
    {
        if (m_made && m_immutable)
            setImmutable(m_path, false);
    }
    // A copy's destructor would unlock the file while the first object still counts on it.
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    [[nodiscard]] bool made() const { return m_made; }

private:
    QString m_path;
    // Tells which of the two ways was used, so that the destructor undoes only the attribute.
    bool m_immutable = false;
    bool m_made = false;
};

// A megabyte of pseudo-random bytes, the same on every run.
QByteArray garbage(std::uint32_t seed)
{
    QByteArray bytes(1024 * 1024, '\0');
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps at 2^32 by definition, so a seed gives the same bytes on every
        // platform.
        seed = seed * 1664525u + 1013904223u;
        // Takes the top eight bits, as the low ones of such a generator repeat after short
        // periods. Seed 1 becomes 1015568748, whose top byte is 60, the character '<': no digit,
        // so reading fails at the very start.
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// The messages are checked as the English interface words them.
class ColorFileAccess : public ::testing::Test {
protected:
    [[nodiscard]] QString path(const QString& name = QLatin1String(kColorFileName)) const
    {
        return m_dir.filePath(name);
    }
    // GoogleTest builds a new fixture for each test, so each one starts with an empty folder of
    // its own.
    QTemporaryDir m_dir;
    ScopedEnglishInterface m_english;
};

TEST_F(ColorFileAccess, NoFileMeansDefaults)
{
    EXPECT_FALSE(loadColorFile(path()).exists);
    // A directory of that name is no colour file either.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QLatin1String(kColorFileName)));
    // Loading treats the directory as no file, without an error; it is saving over it that reports
    // one, as a later test shows.
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_FALSE(load.exists);
    EXPECT_TRUE(load.error.isEmpty());
}

TEST_F(ColorFileAccess, LoadsWhatTheTextHolds)
{
    writeFile(path(), "  $FF\n\n65280 1\r\n");
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_TRUE(load.exists);
    EXPECT_EQ(load.whiteKeyColor, 255);
    EXPECT_EQ(load.blackKeyColor, 65280);
    EXPECT_TRUE(load.error.isEmpty());
}

TEST_F(ColorFileAccess, AnUnreadableFileIsAnErrorWithBlackColours)
{
    writeFile(path(), kOldFile);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    const testing::WithoutFileAccessRights withoutRights; // root too
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_TRUE(load.exists);
    EXPECT_FALSE(load.error.isEmpty());
    EXPECT_EQ(load.whiteKeyColor, 0);
    EXPECT_EQ(load.blackKeyColor, 0);
    EXPECT_TRUE(load.unreadable);
}

TEST_F(ColorFileAccess, SavingReplacesTheFileAndMakesItsFolder)
{
    // The old text is the longer one, so a save that wrote over it without cutting it off would
    // leave a tail behind.
    writeFile(path(), "old text that is longer than the new one\r\n");
    // An empty string means success; on failure the returned text is the message for the user.
    EXPECT_EQ(saveColorFile(path(), 15907497, 10577236), QString());
    EXPECT_EQ(readFile(path()), testing::kDefaultColorFile);

    const QString nested = m_dir.filePath(QStringLiteral("config/tonvista/tonvista.config"));
    // Neither config nor tonvista exists yet, so the save has to make both levels. The -1 also
    // shows that a negative colour is written as it stands.
    EXPECT_EQ(saveColorFile(nested, -1, 0), QString());
    EXPECT_EQ(readFile(nested), "-1\r\n0\r\n");
    // entryList() does not descend into config, so the one name is the file saved first; a
    // temporary file left by the save would show up here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"tonvista.config"}));
}

TEST_F(ColorFileAccess, AFullDiskKeepsTheOldFileWhole)
{
    TmpfsMount disk(m_dir.path(), 16);
    if (!disk.mounted())
        GTEST_SKIP() << disk.error().toStdString();
    // The order counts: a file written before the mount would be hidden under it, and after fill()
    // there would be no room for one.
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
    EXPECT_EQ(loadColorFile(path()).whiteKeyColor, 255);
}

TEST_F(ColorFileAccess, AReadOnlyFileIsReportedAndKeptWhole)
{
    writeFile(path(), kOldFile);
    const ReadOnlyFile readOnly(path());
    if (!readOnly.made())
        GTEST_SKIP() << "the file cannot be made read-only here";
    const QString error = saveColorFile(path(), 1, 2);
    EXPECT_TRUE(error.startsWith("Cannot write the colour file " + path() + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains("not writable")) << error.toStdString();
    EXPECT_EQ(readFile(path()), kOldFile);
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_TRUE(load.error.isEmpty());
    EXPECT_EQ(load.whiteKeyColor, 255);
    EXPECT_EQ(load.blackKeyColor, 65280);
}

TEST_F(ColorFileAccess, ADirectoryOfThatNameIsReportedAndLeftAsItIs)
{
    // The inner folder makes the directory non-empty and shows afterwards that nothing in it was
    // cleared away.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("tonvista.config/inside")));
    const QString error = saveColorFile(path(), 1, 2);
    EXPECT_TRUE(error.startsWith("Cannot write the colour file " + path() + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains("directory")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_TRUE(QFileInfo(path() + "/inside").isDir());
}

TEST_F(ColorFileAccess, ASymlinkIsReadAndWrittenThroughToItsTarget)
{
    writeFile(path("dotfiles.config"), kOldFile);
    ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles.config"), path()));
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_TRUE(load.exists);
    EXPECT_EQ(load.whiteKeyColor, 255);
    EXPECT_EQ(saveColorFile(path(), 1, 2), QString());
    EXPECT_TRUE(QFileInfo(path()).isSymLink()) << "the link stays a link";
    EXPECT_EQ(readFile(path("dotfiles.config")), "1\r\n2\r\n");
}

TEST_F(ColorFileAccess, ASymlinkToNothingMeansDefaultsAndIsWrittenThrough)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("not-yet.config"), path()));
    const ColorFileLoad load = loadColorFile(path());
    EXPECT_FALSE(load.exists);
    EXPECT_TRUE(load.error.isEmpty());
    // The target's folder exists, so the save can create the file the link points to.
    EXPECT_EQ(saveColorFile(path(), 1, 2), QString());
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readFile(path("not-yet.config")), "1\r\n2\r\n");

    // A link into a folder that does not exist cannot be written: said, and left dangling.
    const QString nowhere = path(QStringLiteral("nowhere.config"));
    ASSERT_TRUE(QFile::link(QStringLiteral("no-such-folder/tonvista.config"), nowhere));
    // The save makes missing folders for a plain path, as tested above, but not for the target of
    // a link.
    const QString error = saveColorFile(nowhere, 1, 2);
    EXPECT_TRUE(error.startsWith("Cannot write the colour file " + nowhere + ": ")) << error.toStdString();
    // symLinkTarget() gives an absolute path even for a relative link, hence the comparison with a
    // full one.
    EXPECT_EQ(QFileInfo(nowhere).symLinkTarget(), path(QStringLiteral("no-such-folder/tonvista.config")));
    EXPECT_FALSE(loadColorFile(nowhere).exists);
}

TEST_F(ColorFileAccess, ASymlinkIntoAReadOnlyPlaceKeepsItsTargetWhole)
{
    const QString place = path(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(place));
    TmpfsMount disk(place, 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.error().toStdString();
    writeFile(place + "/tonvista.config", kOldFile);
    ASSERT_TRUE(disk.makeReadOnly());
    ASSERT_TRUE(QFile::link(QStringLiteral("read-only/tonvista.config"), path()));
    EXPECT_EQ(loadColorFile(path()).blackKeyColor, 65280);
    const QString error = saveColorFile(path(), 1, 2);
    EXPECT_TRUE(error.startsWith("Cannot write the colour file " + path() + ": ")) << error.toStdString();
    EXPECT_EQ(readFile(place + "/tonvista.config"), kOldFile);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
}

TEST_F(ColorFileAccess, AMegabyteOfGarbageIsReportedInOneShortMessage)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        chords::Color white;
        chords::Color black;
        const char* error; // a part of the message, or none for no error
    };
    const Case cases[] = {
        {"random bytes", garbage(1), 0, 0, "is not a whole number"},
        {"random bytes after a good first line", "255\r\n" + garbage(2), 255, 0, "is not a whole number"},
        {"digits only", QByteArray(1024 * 1024, '7'), 0, 0, "is not a whole number"},
        {"blanks and line ends only", QByteArray(512 * 1024, ' ') + QByteArray(512 * 1024, '\n'), 0, 0,
         "it holds no colours"},
        {"two good lines, then garbage", "255\r\n65280\r\n" + garbage(3), 255, 65280, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path(), c.bytes);
        const ColorFileLoad load = loadColorFile(path());
        EXPECT_TRUE(load.exists);
        EXPECT_EQ(load.whiteKeyColor, c.white);
        EXPECT_EQ(load.blackKeyColor, c.black);
        EXPECT_EQ(!load.error.isEmpty(), c.error != nullptr);
        if (c.error != nullptr) {
            EXPECT_TRUE(load.error.contains(QLatin1String(c.error))) << load.error.toStdString();
            EXPECT_LT(load.error.size(), path().size() + 120) << "at most 32 characters of the file are quoted";
        }
    }
}

// A huge sparse file (NUL bytes, which read as blanks) is read only up to the bound, which the error
// names; after two good lines the rest is never read.
TEST_F(ColorFileAccess, AHugeFileIsReadOnlyUpToTheBound)
{
    for (const QByteArray& start : {QByteArray(), QByteArray("255\r\n65280\r\n")}) {
        SCOPED_TRACE(start.toStdString());
        writeFile(path(), start);
        ASSERT_TRUE(QFile::resize(path(), qint64{64} * 1024 * 1024));
        const ColorFileLoad load = loadColorFile(path());
        EXPECT_TRUE(load.exists);
        if (start.isEmpty()) {
            EXPECT_EQ(load.error, "Cannot read the colour file " + path()
                                      + ": its two lines do not end within the first 4 MiB, so it is no colour file "
                                        "(that holds two short lines); the reading stopped there");
            EXPECT_EQ(load.whiteKeyColor, 0);
        } else {
            EXPECT_EQ(load.error, QString());
            EXPECT_EQ(load.blackKeyColor, 65280);
        }
    }
}

TEST_F(ColorFileAccess, LivesBesideTheProgramWhenItCanElseInTheConfigFolder)
{
    const QString program = m_dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString beside = QDir(program).filePath(QLatin1String(kColorFileName));
    // No colour file exists there yet: being able to write in the folder is enough for it to be
    // chosen.
    EXPECT_EQ(colorFilePath(program), beside); // a writable folder

    // The mount covers the program's folder with an empty one, so there is no colour file beside
    // the program to be found either.
    TmpfsMount readOnly(program, 64);
    if (!readOnly.mounted())
        GTEST_SKIP() << readOnly.error().toStdString();
    ASSERT_TRUE(readOnly.makeReadOnly());
    // Points the configuration folder into the temporary one, so the result does not depend on the
    // user's real settings.
    const ScopedEnvironmentVariable xdg("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
    EXPECT_EQ(colorFilePath(program), m_dir.filePath(QStringLiteral("xdg/tonvista/tonvista.config")));
}

TEST_F(ColorFileAccess, AnInstalledProgramKeepsItInTheConfigFolder)
{
    const QString program = m_dir.filePath(QStringLiteral("usr/bin"));
    const QString applications = m_dir.filePath(QStringLiteral("usr/share/applications"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(applications));
    // This entry alone, though empty, marks the program as installed. Its bin folder is as
    // writable as in the test before, yet the file goes to the configuration folder.
    writeFile(QDir(applications).filePath(QStringLiteral("org.tonvista.Tonvista.desktop")), "");
    const ScopedEnvironmentVariable xdg("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
    EXPECT_EQ(colorFilePath(program), m_dir.filePath(QStringLiteral("xdg/tonvista/tonvista.config")));
    // A file the user put beside the program still wins.
    const QString beside = QDir(program).filePath(QLatin1String(kColorFileName));
    writeFile(beside, kOldFile);
    EXPECT_EQ(colorFilePath(program), beside);
}

// A file beside the program that cannot be replaced (a read-only mount, a read-only file) gives way
// to the one in the configuration folder, which starts from its colours: the colours chosen are kept
// there at close, with no error, and the next start reads them.
TEST_F(ColorFileAccess, AnUnwritableFileBesideTheProgramGivesWayToTheConfigFolder)
{
    struct Case {
        const char* what;
        bool readOnlyMount; // else a read-only file
    };
    for (const Case& c : {Case{"a read-only folder", true}, Case{"a read-only file", false}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString program = QDir(dir.path()).filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(program));
        const QString beside = QDir(program).filePath(QLatin1String(kColorFileName));
        std::unique_ptr<TmpfsMount> mount;
        std::unique_ptr<ReadOnlyFile> readOnly;
        if (c.readOnlyMount) {
            mount = std::make_unique<TmpfsMount>(program, 64);
            if (!mount->mounted()) {
                std::cout << "[ SKIPPED  ] " << c.what << ": " << mount->error().toStdString() << '\n';
                continue;
            }
        }
        writeFile(beside, kOldFile);
        if (c.readOnlyMount) {
            ASSERT_TRUE(mount->makeReadOnly());
        } else {
            readOnly = std::make_unique<ReadOnlyFile>(beside);
            if (!readOnly->made()) {
                std::cout << "[ SKIPPED  ] " << c.what << ": the file cannot be made read-only here\n";
                continue;
            }
        }
        const QString config = QDir(dir.path()).filePath(QStringLiteral("xdg/tonvista/tonvista.config"));
        const ScopedEnvironmentVariable xdg("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/xdg"));
        const ColorFileLocation location = colorFileLocation(program);
        EXPECT_EQ(location.path, config);
        EXPECT_EQ(location.startFrom, beside);
        {
            ErrorBoxWatcher errors;
            Windows windows = createWindows(location);
            EXPECT_EQ(windows.Form1->workbench().state().whiteKeyColor, 255) << "the colours beside the program";
            EXPECT_EQ(windows.Form1->workbench().state().blackKeyColor, 65280);
            windows.Form1->workbench().setKeyColors(1, 2);
            windows.Form1->close();
            EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
        }
        EXPECT_EQ(readFile(config), "1\r\n2\r\n");
        EXPECT_EQ(readFile(beside), kOldFile);
        const ColorFileLocation next = colorFileLocation(program);
        EXPECT_EQ(next.path, config);
        EXPECT_TRUE(next.startFrom.isEmpty()) << "the configuration folder has colours of its own now";
        EXPECT_EQ(loadColorFile(next).whiteKeyColor, 1);
    }
}

// At closing each fault shows one error box that names the file and the
// reason and leaves what was there as it was; the next start opens as usual.
TEST(ColorFileAtClose, EveryFaultIsReportedAndTheNextStartStillWorks)
{
    const ScopedEnglishInterface english;
    struct Case {
        const char* what;
        // Prepares the folder; returns why the case cannot run here, or nothing.
        std::function<QString(const QString& folder, std::unique_ptr<TmpfsMount>& disk,
                              std::unique_ptr<ReadOnlyFile>& readOnly)>
            prepare;
        const char* reason; // a word of the error box
        bool oldColoursNextTime;
    };
    const QString name = QLatin1String(kColorFileName);
    // A small disk mounted on `folder` that holds the old colour file; why it cannot be, or nothing.
    const auto diskWithOldFile = [&](const QString& folder, std::unique_ptr<TmpfsMount>& disk, int kilobytes) {
        disk = std::make_unique<TmpfsMount>(folder, kilobytes);
        if (!disk->mounted())
            return disk->error();
        writeFile(QDir(folder).filePath(name), kOldFile);
        return QString();
    };
    const Case cases[] = {
        {"a read-only file",
         [&](const QString& folder, auto&, auto& readOnly) {
             writeFile(QDir(folder).filePath(name), kOldFile);
             readOnly = std::make_unique<ReadOnlyFile>(QDir(folder).filePath(name));
             return readOnly->made() ? QString() : QStringLiteral("the file cannot be made read-only here");
         },
         "not writable", true},
        {"a read-only folder",
         [&](const QString& folder, auto& disk, auto&) {
             if (const QString why = diskWithOldFile(folder, disk, 64); !why.isEmpty())
                 return why;
             return disk->makeReadOnly() ? QString() : QStringLiteral("cannot remount read-only");
         },
         "not writable", true},
        {"a full disk",
         [&](const QString& folder, auto& disk, auto&) {
             const QString why = diskWithOldFile(folder, disk, 16);
             if (why.isEmpty())
                 disk->fill();
             return why;
         },
         "No space left", true},
        {"a directory of that name",
         [&](const QString& folder, auto&, auto&) {
             QDir(folder).mkpath(name + "/inside");
             return QString();
         },
         "directory", false},
        {"a symlink into a read-only place",
         [&](const QString& folder, auto& disk, auto&) {
             const QString place = QDir(folder).filePath(QStringLiteral("read-only"));
             QDir().mkpath(place);
             if (const QString why = diskWithOldFile(place, disk, 64); !why.isEmpty())
                 return why;
             QFile::link(QStringLiteral("read-only/") + name, QDir(folder).filePath(name));
             return disk->makeReadOnly() ? QString() : QStringLiteral("cannot remount read-only");
         },
         "not writable", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        std::unique_ptr<TmpfsMount> disk;
        std::unique_ptr<ReadOnlyFile> readOnly;
        if (const QString skip = c.prepare(dir.path(), disk, readOnly); !skip.isEmpty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << skip.toStdString() << '\n';
            continue;
        }
        const QString file = QDir(dir.path()).filePath(name);
        const QByteArray before = QFileInfo(file).isDir() ? QByteArray() : readFile(file);
        {
            ErrorBoxWatcher errors;
            MainWindowDriver tonvista(QByteArray(), dir.path());
            EXPECT_TRUE(errors.messages.isEmpty()) << "the start reads the file or finds none";
            tonvista.form().workbench().setKeyColors(1, 2);
            tonvista.click("Closebutton");
            EXPECT_FALSE(tonvista.form().isVisible());
            ASSERT_EQ(errors.messages.size(), 1);
            EXPECT_TRUE(errors.messages[0].startsWith("Cannot write the colour file " + file + ": "))
                << errors.messages[0].toStdString();
            EXPECT_TRUE(errors.messages[0].contains(QLatin1String(c.reason))) << errors.messages[0].toStdString();
        }
        if (QFileInfo(file).isDir())
            EXPECT_TRUE(QFileInfo(file + "/inside").isDir());
        else
            EXPECT_EQ(readFile(file), before);
        MainWindowDriver next(QByteArray(), dir.path());
        EXPECT_EQ(next.form().workbench().state().whiteKeyColor,
                  c.oldColoursNextTime ? 255 : chords::kDefaultWhiteKeyColor);
        EXPECT_EQ(next.form().workbench().state().blackKeyColor,
                  c.oldColoursNextTime ? 65280 : chords::kDefaultBlackKeyColor);
    }
}

TEST(ColorFileAtStart, GarbageIsReportedAndTheNextStartReadsWhatTheCloseWrote)
{
    const ScopedEnglishInterface english;
    QTemporaryDir dir;
    {
        ErrorBoxWatcher errors;
        MainWindowDriver tonvista(garbage(7), dir.path());
        ASSERT_EQ(errors.messages.size(), 1);
        EXPECT_TRUE(errors.messages[0].contains("is not a whole number"));
        EXPECT_TRUE(tonvista.form().isVisible());
        EXPECT_EQ(tonvista.tones(), "C E G");
        tonvista.form().close();
        EXPECT_EQ(tonvista.colorFile(), "0\r\n0\r\n");
    }
    MainWindowDriver next(QByteArray(), dir.path());
    EXPECT_EQ(next.form().workbench().state().whiteKeyColor, 0);
    EXPECT_EQ(next.form().workbench().state().blackKeyColor, 0);
}

} // namespace
} // namespace tonvista::app
