// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live by the XDG rules, the options file's size bound and text, and the
// settings files' messages in the interface's language.
#include "app/settings/colorfile.h"
#include "app/settings/configfolder.h"
#include "app/settings/interfacereason.h"
#include "app/settings/optionsfile.h"
#include "app/options/windowoptions.h"
#include "utils/fileoutput.h"
#include "utils/reasontext.h"
#include "tests/app/filesandenvironment.h"
#include "tests/app/optionsdriver.h"
#include "tests/app/scopedenglishinterface.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::options;
using testing::readFile;
using testing::ScopedEnglishInterface;
using testing::ScopedEnvironmentVariable;
using testing::writeFile;

// An environment variable unset while it lives, then put back.
class UnsetVariable {
public:
    explicit UnsetVariable(const char* name) : m_name(name)
    {
        // Asked first, because qgetenv() gives an empty array both for an unset variable and for
        // one set to nothing, and the destructor must tell the two apart.
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        qunsetenv(name);
    }
    ~UnsetVariable()
    {
        // Nothing kept means that the variable was unset at the start, so there is nothing to put
        // back. A variable that was set but empty does come back, as empty.
        if (m_previous)
            qputenv(m_name, *m_previous);
    }
    // A copy would put the same old value back a second time, at a moment of its own.
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // below do.
    const char* m_name;
    std::optional<QByteArray> m_previous;
};

TEST(ConfigFolder, FollowsTheXdgRules)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> xdg; // nothing: unset
        std::optional<QByteArray> home;
        // The folder expected, or nothing when neither variable holds an absolute path; then there
        // is no options file path either.
        std::optional<QString> folder;
    };
    // Only absolute paths count: "conf" falls back to HOME, and with "home" as HOME too no folder
    // is left. HOME "/" must give "/.config", without a doubled slash.
    const Case cases[] = {
        {"an absolute XDG_CONFIG_HOME", "/srv/conf", "/home/u", QStringLiteral("/srv/conf")},
        {"a relative XDG_CONFIG_HOME is ignored", "conf", "/home/u", QStringLiteral("/home/u/.config")},
        {"an empty XDG_CONFIG_HOME", "", "/home/u", QStringLiteral("/home/u/.config")},
        {"no XDG_CONFIG_HOME", std::nullopt, "/home/u", QStringLiteral("/home/u/.config")},
        {"HOME at the root", std::nullopt, "/", QStringLiteral("/.config")},
        {"no HOME", std::nullopt, std::nullopt, std::nullopt},
        {"an empty HOME", std::nullopt, "", std::nullopt},
        {"a relative HOME and XDG_CONFIG_HOME", "conf", "home", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are cleared first, so that a case without a value really sees none,
        // whatever the test was started with. These two are declared before the optionals and so
        // destroyed after them: the values from outside the test are put back last.
        UnsetVariable noXdg("XDG_CONFIG_HOME");
        UnsetVariable noHome("HOME");
        std::optional<ScopedEnvironmentVariable> xdg;
        std::optional<ScopedEnvironmentVariable> home;
        // This asks whether the case names a value, not whether the value has text: an empty
        // XDG_CONFIG_HOME is set to empty here, while nullopt leaves it unset.
        if (c.xdg)
            xdg.emplace("XDG_CONFIG_HOME", *c.xdg);
        if (c.home)
            home.emplace("HOME", *c.home);
        EXPECT_EQ(configFolder(), c.folder);
        // The path follows the folder: "/srv/conf" gives "/srv/conf/tonvista/options.conf", and no
        // folder gives no path rather than a relative one.
        EXPECT_EQ(optionsFilePath(), c.folder ? std::optional(*c.folder + "/tonvista/options.conf") : std::nullopt);
    }
}

TEST(OptionsFile, WithoutAConfigurationFolderTheChoicesHoldForTheRunAndTheNoteSaysSo)
{
    MainWindowDriver tonvista;
    // The missing path is what optionsFilePath() gives when there is no folder; handing it over
    // directly spares the test a change of the environment.
    options(tonvista).useSettingsFile(std::nullopt);
    EXPECT_EQ(options(tonvista).statusNote(),
              "De keuzes van Opties worden niet bewaard: er is geen map voor instellingen "
              "(HOME en XDG_CONFIG_HOME geven geen absoluut pad)");
    // The choice must still take effect in the running window, although there is no file to keep
    // it in.
    options(tonvista).spelling().setOn(false);
    EXPECT_FALSE(options(tonvista).spelling().isOn());
}

// A file far larger than ours is someone else's: not read, not replaced, and said.
TEST(OptionsFile, AnOversizedFileIsReportedAndLeftUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.conf"));
    const QByteArray choices = "[Spelling]\nByHarmony=false\n";
    // The choices count towards the size, so the file comes to kMaxOptionsFileSize + 1 bytes, the
    // smallest size that is refused. A valid choice stands at its front: a reader that merely
    // stopped at the bound would still pick up ByHarmony=false and fail the checks below.
    QByteArray large = choices + QByteArray(kMaxOptionsFileSize - choices.size() + 1, '#');
    writeFile(path, large);
    EXPECT_EQ(loadOptions(path), OptionChoices{});
    MainWindowDriver tonvista;
    options(tonvista).useSettingsFile(path);
    EXPECT_EQ(options(tonvista).statusNote(),
              QStringLiteral("De keuzes van Opties worden niet gelezen of bewaard: %1 is groter dan 64 KiB, "
                             "dus geen optiebestand van Tonvista; het blijft zoals het is")
                  .arg(path));
    // The file says false, so a spelling that is on shows that the window took nothing from it.
    EXPECT_TRUE(options(tonvista).spelling().isOn());
    // A changed choice is what would normally be written to the file; the comparison of all its
    // bytes shows that this one was not.
    options(tonvista).spelling().setOn(false);
    EXPECT_EQ(readFile(path), large);

    // At the bound, it is read as usual.
    large.chop(1);
    writeFile(path, large);
    // With the last filler byte gone the size is exactly kMaxOptionsFileSize, which is still
    // allowed, and the choice at the front now counts.
    EXPECT_FALSE(loadOptions(path).spellByDegree);
}

// Whatever a port is named, QSettings reads back what was written.
TEST(OptionsFile, PortNamesReadBackAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.conf"));
    // The names hold what an INI file gives a meaning to: separators and comment signs, quotes and
    // backslashes, a line that looks like a section, and the leading @ with which QSettings marks
    // typed values. Blanks at the ends, control characters and a character outside the 16-bit
    // range must survive too. The literal with \x01 is split because the f after it would
    // otherwise be read as one more hexadecimal digit.
    for (const QString& port : {QStringLiteral("FLUID Synth (1234):Synth input port (1234:0)"),
                                QStringLiteral("  blanks at both ends  "), QStringLiteral("a,b;c=d#e"),
                                QStringLiteral("@ByteArray(x)"), QStringLiteral("@@"), QStringLiteral("quote\" back\\"),
                                QString::fromUtf8("Fl\u00fcgel \u266F \U0001F3B9"), QStringLiteral("tab\tafter\x01" "f"),
                                QStringLiteral("[Output]\nPort=x")}) {
        SCOPED_TRACE(port.toStdString());
        // An empty text means success. The same file is used for each name, so every save must
        // also replace the port of the round before.
        ASSERT_EQ(saveOptions(path, {true, port}), QString());
        EXPECT_EQ(loadOptions(path), (OptionChoices{true, port, false}));
        // Reading with QSettings itself shows that the file is proper INI text, not just something
        // that saveOptions() and loadOptions() agree on between themselves.
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Output/Port")).toString(), port);
    }
}

// The colour and options files go through the programs' one file output: a symlink to a device is
// written into the device, one to a pipe that nobody reads is an error at once, never a hang.
TEST(SettingsFiles, DevicesAndPipesAreWrittenInPlaceNeverReplaced)
{
    QTemporaryDir dir;
    const QByteArray null = QFile::encodeName(dir.filePath(QStringLiteral("null")));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Device 1, 3 is the null device on Linux. Making a node takes privileges, so a failure only
    // skips that case; the pipe is tested for any user.
    const bool root = ::mknod(null.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        const char* node;
        mode_t kind;
        const char* error; // a part of the message, or empty
    };
    // An ordinary blocking open of a pipe for writing waits until somebody reads, so a writer that
    // did this would never get past the fifo case.
    for (const Case& c : {Case{"null", S_IFCHR, ""}, Case{"fifo", S_IFIFO, "geen programma leest uit de pipe"}}) {
        if (c.kind == S_IFCHR && !root) {
            std::cout << "[ SKIPPED  ] " << c.node << ": mknod needs root\n";
            continue;
        }
        const QString link = dir.filePath(QStringLiteral("link-") + QLatin1String(c.node));
        // The target is a bare name, which is resolved from the link's own folder and so finds the
        // node beside it.
        ASSERT_TRUE(QFile::link(QLatin1String(c.node), link));
        // Both saves run while the list is built, before the first pass of the loop; each pass
        // then checks one message, and the state that both writes left behind.
        for (const QString& error : {saveColorFile(link, 1, 2), saveOptions(link, {true, QStringLiteral("p")})}) {
            SCOPED_TRACE(c.node);
            if (*c.error == '\0') {
                EXPECT_EQ(error, QString());
            } else {
                EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
            }
            struct stat status {};
            ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QLatin1String(c.node))).constData(), &status), 0);
            // The mask leaves only the kind of file, without the permission bits: the device must
            // still be a device and the pipe a pipe.
            EXPECT_EQ(status.st_mode & S_IFMT, c.kind);
            // Writing a temporary file and renaming it over the link would leave a plain file
            // here, with the node itself untouched.
            EXPECT_TRUE(QFileInfo(link).isSymLink());
        }
    }
}

// Every message of the colour and options files, whole, in each interface: Dutch, and English as it
// always read. What errno says stays as the system says it.
TEST(SettingsFileMessages, SpeakTheInterfacesLanguage)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.config"));
    const QString second = dir.filePath(QStringLiteral("second.config"));
    const QString huge = dir.filePath(QStringLiteral("huge.config"));
    const QString blocker = dir.filePath(QStringLiteral("file"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    writeFile(first, "abc\r\n65280\r\n");
    // The first number is valid here, so that the reading gets as far as the second.
    writeFile(second, "255\r\nxyz\r\n");
    writeFile(huge, "");
    // Growing the file fills it with zero bytes, 64 MiB without a single line end, so the two
    // lines cannot end within the 4 MiB that are read.
    ASSERT_TRUE(QFile::resize(huge, qint64{64} * 1024 * 1024));
    // A plain file used as a folder in the paths below: no folder can be made at or under it, not
    // even by root.
    writeFile(blocker, "");
    ASSERT_TRUE(QDir().mkdir(folder));
    // The system's text is fetched, not spelled out, so the comparison holds in whatever language
    // the system gives it.
    const QString isDirectory = qt_error_string(EISDIR);
    struct Case {
        const char* what;
        // A function rather than a text, because the message is worded when the call is made: it
        // runs once under each language.
        std::function<QString()> message;
        QString dutch;
        QString english;
    };
    const Case cases[] = {
        {"a first colour of letters", [&] { return loadColorFile(first).error; },
         "Het kleurenbestand " + first + " is niet te lezen: de eerste kleur \"abc\" is geen geheel getal",
         "Cannot read the colour file " + first + ": the first colour \"abc\" is not a whole number"},
        {"a second colour of letters", [&] { return loadColorFile(second).error; },
         "Het kleurenbestand " + second + " is niet te lezen: de tweede kleur \"xyz\" is geen geheel getal",
         "Cannot read the colour file " + second + ": the second colour \"xyz\" is not a whole number"},
        {"a colour file past the bound", [&] { return loadColorFile(huge).error; },
         "Het kleurenbestand " + huge + " is niet te lezen: de twee regels eindigen niet binnen de eerste 4 MiB, "
                                        "dus het is geen kleurenbestand (dat heeft twee korte regels); "
                                        "het lezen stopte daar",
         "Cannot read the colour file " + huge + ": its two lines do not end within the first 4 MiB, so it is no "
                                                 "colour file (that holds two short lines); the reading stopped there"},
        {"a colour file's folder that cannot be made",
         [&] { return saveColorFile(blocker + "/tonvista.config", 1, 2); },
         "Het kleurenbestand " + blocker + "/tonvista.config is niet te schrijven: de map ervan is niet te maken",
         "Cannot write the colour file " + blocker + "/tonvista.config: its folder cannot be created"},
        {"a colour file that is a folder", [&] { return saveColorFile(folder, 1, 2); },
         "Het kleurenbestand " + folder + " is niet te schrijven: " + isDirectory,
         "Cannot write the colour file " + folder + ": " + isDirectory},
        {"an options file's folder that cannot be made", [&] { return saveOptions(blocker + "/options.conf", {}); },
         "de map " + blocker + " is niet te maken", "the folder " + blocker + " cannot be created"},
        {"an options file that is a folder", [&] { return saveOptions(folder, {}); },
         folder + " is niet te schrijven: " + isDirectory, folder + " cannot be written: " + isDirectory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.message(), c.dutch);
        // English lasts until the end of this pass, so the Dutch message must be checked before
        // it, and the next case starts in Dutch again.
        const ScopedEnglishInterface english;
        EXPECT_EQ(c.message(), c.english);
    }
}

// The file output's own reasons in the interface's language; in English exactly as the output gives
// them, as the command line shows them too.
TEST(SettingsFileMessages, TheFileOutputsOwnReasonsSpeakTheInterfacesLanguage)
{
    using utils::Reason;
    using utils::ReasonCode;
    const QString denied = qt_error_string(EACCES);
    // A folder of awkward characters is carried over as it is.
    const QString tmp = QStringLiteral("/tmp/50%2: (x)");
    struct Case {
        Reason reason;
        // Expected twice: from reasonText() under either language, and from interfaceReason() when
        // the interface is English.
        QString english;
        QString dutch;
    };
    // The folder "/tmp/50%2: (x)" would go wrong if the sentence were filled in by chained arg()
    // calls, which would take its %2 for a place of their own. The LibraryError case carries the
    // same words as NotWritable and yet stays English: the code decides on a translation, not the
    // text.
    const Case cases[] = {
        {ReasonCode::NoPipeReader, "no program is reading from the pipe", "geen programma leest uit de pipe"},
        {ReasonCode::Socket, "it is a socket, not a file", "het is een socket, geen bestand"},
        {Reason(ReasonCode::NotWritable, EACCES), "it is not writable (" + denied + ")",
         "het is niet schrijfbaar (" + denied + ")"},
        {Reason(ReasonCode::FolderNotWritable, EACCES), "its folder is not writable (" + denied + ")",
         "de map ervan is niet schrijfbaar (" + denied + ")"},
        {Reason(ReasonCode::NoTemporaryFile, {tmp.toStdString()}, EACCES),
         "no temporary file can be made in " + tmp + ": " + denied,
         "in " + tmp + " is geen tijdelijk bestand te maken: " + denied},
        {Reason(ReasonCode::Errno, EACCES), denied, denied}, // errno's own text
        // not one of the output's own reasons
        {Reason(ReasonCode::LibraryError, {"it is not writable"}), "it is not writable", "it is not writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        // Checked while the interface is still Dutch, which must not change this text.
        EXPECT_EQ(utils::reasonText(c.reason), c.english);
        EXPECT_EQ(interfaceReason(c.reason), c.dutch);
        const ScopedEnglishInterface english;
        EXPECT_EQ(interfaceReason(c.reason), c.english);
    }
}

} // namespace
} // namespace tonvista::app
