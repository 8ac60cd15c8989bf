// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/fileoutput.h"
#include "utils/temporaryfiles.h"
#include "utils/reasontext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <cstdint>
#include <fcntl.h>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace tonvista::midigen {
namespace {

// Saves a few bytes through saveFile, FileOutput and commitAll onto real nodes of the file system,
// then checks what the target holds and which names are left around it. The tests share a fixture
// whose folder also holds the directory TMPDIR points to, so one look at entries() shows a
// leftover in either place. A target that still reads kOld was not replaced; kNew is what gets
// saved. Tests that end in a signal do their saving in a child process, and the parent inspects
// the folder after its death.
const std::vector<std::uint8_t> kNew{'n', 'e', 'w', '\n'};
const QByteArray kOld("old contents\n");

// A file that cannot be opened reads as empty, which no expected content here is, so a failed open
// still fails the comparison. On a pipe the open waits for a writer, and the read goes on until
// the writing end is closed.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros need a function that returns void and leave only this helper: a failure is
// recorded, but the calling test runs on.
void writeOld(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(kOld), kOld.size());
}

// The kind of node a path names, its symlinks followed.
mode_t kindOf(const QString& path)
{
    struct stat status {};
    // The mask drops the permission bits, so a pipe of mode 0600 compares equal to S_IFIFO. A path
    // stat cannot examine, a dangling link included, gives 0, which is none of the kinds expected
    // here.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A folder of the test's own, which is also the system's temporary folder while it lives, so that
// every file an output leaves behind shows in it.
class FileOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("tmp")));
        m_oldTemp = qgetenv("TMPDIR");
        // Child processes of the death tests inherit this setting, so their temporary files land
        // where the parent looks for them.
        qputenv("TMPDIR", QFile::encodeName(m_folder.filePath(QStringLiteral("tmp"))));
    }
    void TearDown() override
    {
        // A null array means that the variable was not set at all; it has to be removed again,
        // since setting it to an empty value would be a different environment.
        if (m_oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_oldTemp);
    }

    [[nodiscard]] QString path(const QString& name) const { return m_folder.filePath(name); }
    // Makes a character device like /dev/null (1, 3) or /dev/full (1, 7); false without root.
    bool makeDevice(const QString& name, unsigned minor) const
    {
        // The numbers, not the name, decide how the node behaves, so it acts as the real device
        // although it lies in the test's folder.
        return ::mknod(QFile::encodeName(path(name)).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    }
    // The names in the folder and in the temporary folder, one line.
    [[nodiscard]] std::string entries() const { return entryList().join(QLatin1Char(' ')).toStdString(); }
    // Sorted names of the folder, then those in the temporary folder with their prefix: a file x
    // left there beside a pipe would give "fifo tmp tmp/x". Subfolders are not descended into
    // otherwise.
    [[nodiscard]] QStringList entryList() const
    {
        // Without System, QDir leaves out pipes, sockets, devices and dangling links; without
        // Hidden, a leftover whose name starts with a dot would go unseen.
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QStringList names = QDir(m_folder.path()).entryList(filter, QDir::Name);
        for (const QString& name : QDir(path(QStringLiteral("tmp"))).entryList(filter, QDir::Name))
            names << QStringLiteral("tmp/") + name;
        return names;
    }

    // Deletes the folder and all in it when the fixture is destroyed, which is after TearDown has
    // put TMPDIR back.
    QTemporaryDir m_folder;
    QByteArray m_oldTemp;
};

TEST_F(FileOutputTest, ReplacesARegularFileWholeAndKeepsALinkALink)
{
    writeOld(path(QStringLiteral("file")));
    // Mode 0640, unlike the 0644 a new file gets under the common umask 022, so a replacement
    // created with default permissions would be noticed.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("file")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(QStringLiteral("file"), path(QStringLiteral("link"))));
    // The link targets are relative and resolve against the link's own folder. "later" does not
    // exist until the save through this link creates it.
    ASSERT_TRUE(QFile::link(QStringLiteral("later"), path(QStringLiteral("dangling"))));
    struct Case {
        const char* name;
        const char* written; // where the content lands
    };
    for (const Case& c : {Case{"file", "file"}, Case{"link", "file"}, Case{"new", "new"}, Case{"dangling", "later"}}) {
        SCOPED_TRACE(c.name);
        const utils::Status saved = utils::saveFile(path(QLatin1String(c.name)), kNew);
        ASSERT_TRUE(saved.ok()) << utils::reasonText(saved.reason()).toStdString();
        EXPECT_EQ(readAll(path(QLatin1String(c.written))), QByteArray("new\n"));
    }
    // A save that renamed its result over the link itself would have turned it into a regular
    // file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link"))).isSymLink());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("dangling"))).isSymLink());
    // Qt reports the rights of the user running the test beside those of the owner, hence the two
    // User flags that were not set above.
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("file"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser)
        << "the replaced file keeps its mode";
    EXPECT_EQ(entries(), "dangling file later link new tmp");
}

// Devices and pipes are written into, never replaced: a /dev/null-like node takes the bytes, a
// /dev/full-like one says the disk is full, a pipe hands them to its reader; each stays what it was.
TEST_F(FileOutputTest, WritesDevicesAndPipesInPlace)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
    // Both devices are needed: if either cannot be made, both device cases are skipped, while the
    // pipe case, which needs no privilege, still runs.
    const bool root = makeDevice(QStringLiteral("null"), 3) && makeDevice(QStringLiteral("full"), 7);
    struct Case {
        const char* node;
        mode_t kind;
        const char* failure; // empty when the write succeeds
    };
    const Case cases[] = {{"fifo", S_IFIFO, ""}, {"null", S_IFCHR, ""}, {"full", S_IFCHR, "No space left on device"}};
    for (const Case& c : cases) {
        const QString node = QLatin1String(c.node);
        if (c.kind == S_IFCHR && !root) {
            std::cout << "[ SKIPPED  ] " << c.node << ": mknod needs root\n";
            continue;
        }
        ASSERT_TRUE(QFile::link(node, path(node + QStringLiteral("-link"))));
        // Each node is written twice, by its own name and through the link, so the second round
        // also needs the node to have survived the first.
        for (const QString& name : {node, node + QStringLiteral("-link")}) {
            SCOPED_TRACE(name.toStdString());
            // A pipe is read by another thread, as a player would.
            std::future<QByteArray> heard;
            // The reader must be on its own thread before the save starts: opening a pipe normally
            // blocks each end until the other is open. A deferred task would not run before get()
            // and the two would wait for each other. Each round needs a new reader, as one ends
            // with the data.
            if (c.kind == S_IFIFO)
                heard = std::async(std::launch::async, [this] { return readAll(path(QStringLiteral("fifo"))); });
            const utils::Status saved = utils::saveFile(path(name), kNew);
            if (*c.failure == '\0') {
                EXPECT_TRUE(saved.ok()) << utils::reasonText(saved.reason()).toStdString();
            } else {
                EXPECT_FALSE(saved.ok());
                EXPECT_EQ(utils::reasonText(saved.reason()), QLatin1String(c.failure));
            }
            // Only the pipe case has a reader. get() waits for it to meet the end of the data, so
            // this also needs the save to have closed the pipe.
            if (heard.valid()) {
                EXPECT_EQ(heard.get(), QByteArray("new\n"));
            }
            EXPECT_EQ(kindOf(path(node)), c.kind);
            EXPECT_TRUE(QFileInfo(path(node + QStringLiteral("-link"))).isSymLink());
        }
    }
    // Only the temporary folder is looked at, since the names beside it depend on whether the
    // devices could be made. The folder's own entry, "tmp", has no slash and does not match.
    EXPECT_EQ(entryList().filter(QStringLiteral("tmp/")), QStringList()) << "no temporary file is left";
}

// A program that must not hang (the window at its close) gets an error for a pipe nobody reads.
TEST_F(FileOutputTest, APipeWithoutAReaderIsAnErrorWhenOneIsRequired)
{
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Nothing ever reads this pipe, so the call has to return by itself for the test to go on.
    const utils::Status saved = utils::saveFile(fifo, kNew, utils::PipeReader::Required);
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(utils::reasonText(saved.reason()), QStringLiteral("no program is reading from the pipe"));
    EXPECT_EQ(kindOf(fifo), mode_t{S_IFIFO});
    EXPECT_EQ(entries(), "fifo tmp");
}

TEST_F(FileOutputTest, RefusesADirectoryOrASocketAndLeavesThemAsTheyAre)
{
    // The inner folder makes the target non-empty; its survival is checked separately below,
    // because entries() does not list it.
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("folder/inside")));
    const QByteArray socketPath = QFile::encodeName(path(QStringLiteral("socket")));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that a zero byte remains after the copied path, which is copied without
    // its terminator into the zeroed structure.
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's node, and no connection is needed. The node outlasts
    // the closing of the descriptor, so it is still listed at the end.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("folder"), path(QStringLiteral("folder-link"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("socket"), path(QStringLiteral("socket-link"))));
    struct Case {
        const char* name;
        const char* reason;
        mode_t kind;
    };
    const Case cases[] = {{"folder", "Is a directory", S_IFDIR},
                          {"folder-link", "Is a directory", S_IFDIR},
                          {"socket", "it is a socket, not a file", S_IFSOCK},
                          {"socket-link", "it is a socket, not a file", S_IFSOCK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const utils::Status saved = utils::saveFile(path(QLatin1String(c.name)), kNew);
        EXPECT_FALSE(saved.ok());
        EXPECT_EQ(utils::reasonText(saved.reason()), QLatin1String(c.reason));
        // The kind is read through symlinks, so a link is expected to show the kind of its target.
        EXPECT_EQ(kindOf(path(QLatin1String(c.name))), c.kind);
    }
    ::close(listening);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder/inside"))).isDir());
    EXPECT_EQ(entries(), "folder folder-link socket socket-link tmp");
}

// Outputs put in place together: a device that fails first leaves the files that were to be
// replaced as they were, and an output dropped unfinished leaves nothing behind.
TEST_F(FileOutputTest, NothingIsReplacedUnlessEveryOutputIsComplete)
{
    writeOld(path(QStringLiteral("kept.mid")));
    writeOld(path(QStringLiteral("kept.wav")));
    {
        // The block ends without a commit, which leaves the removal of the temporary file to the
        // destructor.
        utils::Result<utils::FileOutput> dropped = utils::FileOutput::begin(path(QStringLiteral("kept.wav")));
        ASSERT_TRUE(dropped.ok()) << utils::reasonText(dropped.reason()).toStdString();
        ASSERT_TRUE(dropped->write(kNew).ok());
        EXPECT_TRUE(QFileInfo::exists(dropped->stagingPath())) << "the temporary file, until it is dropped";
    }
    EXPECT_EQ(entries(), "kept.mid kept.wav tmp");

    // The skip stands here, not at the top, so that the part above runs without root too.
    if (!makeDevice(QStringLiteral("full"), 7))
        GTEST_SKIP() << "mknod needs root";
    utils::Result<utils::FileOutput> file = utils::FileOutput::begin(path(QStringLiteral("kept.mid")));
    utils::Result<utils::FileOutput> device = utils::FileOutput::begin(path(QStringLiteral("full")));
    ASSERT_TRUE(file.ok() && device.ok());
    // Writing is expected to succeed even for the full device; its error comes up only in
    // commitAll.
    ASSERT_TRUE(file->write(kNew).ok() && device->write(kNew).ok());
    // The regular file comes first on purpose: a commit that finished the outputs one by one in
    // this order would have replaced kept.mid before the device failed.
    utils::FileOutput* const outputs[] = {&*file, &*device};
    const utils::Status committed = utils::commitAll(outputs);
    // Here the reason names the path that failed and wraps the system's words, where saveFile
    // alone gives just "No space left on device".
    EXPECT_EQ(utils::reasonText(committed.reason()),
              QStringLiteral("cannot write ") + path(QStringLiteral("full")) + QStringLiteral(": No space left on device"));
    EXPECT_EQ(readAll(path(QStringLiteral("kept.mid"))), kOld);
}

// A signal that ends the program removes the temporary files first; the old file stays.
TEST_F(FileOutputTest, ASignalRemovesTheTemporaryFiles)
{
    writeOld(path(QStringLiteral("kept.wav")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(number);
        // The child first restores the default action, so that a signal ignored by whoever started
        // the run, as SIGHUP is under nohup, is not inherited that way. Exit code 1 means the
        // preparation failed and 2 that the signal was survived; both fail, because the child must
        // die of the signal itself. The pipe has no reader, so begin() must not wait for one.
        EXPECT_EXIT(
            {
                std::signal(number, SIG_DFL);
                const utils::SignalsRemoveTemporaryFiles signalsRemoveTemporaryFiles;
                utils::Result<utils::FileOutput> file = utils::FileOutput::begin(path(QStringLiteral("kept.wav")));
                utils::Result<utils::FileOutput> pipe = utils::FileOutput::begin(path(QStringLiteral("fifo")));
                if (!file || !pipe || !QFileInfo::exists(file->stagingPath()) || !QFileInfo::exists(pipe->stagingPath()))
                    std::_Exit(1);
                std::raise(number);
                std::_Exit(2);
            },
            ::testing::KilledBySignal(number), "");
        EXPECT_EQ(entries(), "fifo kept.wav tmp");
        EXPECT_EQ(readAll(path(QStringLiteral("kept.wav"))), kOld);
    }
}

// SIGKILL cannot be caught: the temporary files have no name to leave behind until the outputs
// are put in place.
TEST_F(FileOutputTest, AKilledProgramLeavesNoTemporaryFile)
{
    writeOld(path(QStringLiteral("kept.wav")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
    // No guard is made, as SIGKILL runs no handler, and no destructor runs either. Both outputs
    // have been written to, so there is staged content that could be left behind.
    EXPECT_EXIT(
        {
            utils::Result<utils::FileOutput> file = utils::FileOutput::begin(path(QStringLiteral("kept.wav")));
            utils::Result<utils::FileOutput> pipe = utils::FileOutput::begin(path(QStringLiteral("fifo")));
            if (!file || !pipe || !file->write(kNew) || !pipe->write(kNew))
                std::_Exit(1);
            std::raise(SIGKILL);
            std::_Exit(2);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(entries(), "fifo kept.wav tmp");
    EXPECT_EQ(readAll(path(QStringLiteral("kept.wav"))), kOld);
}

// A command whose steps each guard their files: the signal still removes them and ends the program.
TEST_F(FileOutputTest, ASignalEndsTheProgramThroughGuardsWithinGuards)
{
    // One inner guard has come and gone before the second is made, so the signal arrives after
    // both a nested end and a nested start. By then new.wav is committed and a second output for
    // the same name is pending: only the pending one may vanish. Death by SIGALRM would not
    // satisfy the check for SIGTERM.
    EXPECT_EXIT(
        {
            std::signal(SIGTERM, SIG_DFL);
            ::alarm(10); // SIGALRM, not SIGTERM, ends a program that loops in its handler
            const utils::SignalsRemoveTemporaryFiles outer;
            {
                const utils::SignalsRemoveTemporaryFiles inner;
            }
            const utils::SignalsRemoveTemporaryFiles inner;
            utils::Result<utils::FileOutput> file = utils::FileOutput::begin(path(QStringLiteral("new.wav")));
            if (!file || !file->write(kNew) || !file->commit())
                std::_Exit(1);
            utils::Result<utils::FileOutput> again = utils::FileOutput::begin(path(QStringLiteral("new.wav")));
            std::raise(SIGTERM);
            std::_Exit(2);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(entries(), "new.wav tmp");
    EXPECT_EQ(readAll(path(QStringLiteral("new.wav"))), QByteArray("new\n"));
}

// Names up to NAME_MAX bytes are saved, the temporary name beside them kept within it too.
TEST_F(FileOutputTest, SavesTheLongestNamesTheFileSystemTakes)
{
    // Where NAME_MAX is 255, as on Linux, these are 247, 248, 254 and 255.
    for (const int length : {NAME_MAX - 8, NAME_MAX - 7, NAME_MAX - 1, NAME_MAX}) {
        SCOPED_TRACE(length);
        // The letter takes one byte in the encoded name, so the count of characters is also the
        // count of bytes.
        const QString name(length, QLatin1Char('n'));
        writeOld(path(name));
        const utils::Status saved = utils::saveFile(path(name), kNew);
        EXPECT_TRUE(saved.ok()) << utils::reasonText(saved.reason()).toStdString();
        EXPECT_EQ(readAll(path(name)), QByteArray("new\n"));
        EXPECT_EQ(entryList(), QStringList({name, QStringLiteral("tmp")}));
        // Clears the folder, so that the next length again finds only its own name and tmp.
        ASSERT_TRUE(QFile::remove(path(name)));
    }
}

} // namespace
} // namespace tonvista::midigen
