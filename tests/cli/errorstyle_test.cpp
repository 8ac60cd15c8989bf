// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One error style for the whole tool, and its overview.
#include "clirun.h"

#include "cli/frame/errortext.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tonvista::cli {
namespace {

using testing::runInProcess;

// Holds the tool's messages to one style, first in errorText alone and then in complete runs of
// the tool. Errors must be one line that starts in lower case, with control characters from the
// input shown as escapes. The last two tests cover the layout of the command table in the help and
// the version option, which accepts nothing beside it.
TEST(ErrorText, MakesASentenceOneLowerCaseLine)
{
    struct Case {
        const char* message;
        const char* text;
    };
    // The cases separate the rules: "ALSA refused it." loses its full stop but keeps its capitals,
    // a line break becomes a space, and an ending of three dots is left alone.
    const Case cases[] = {
        {"The virtual MIDI device has been told to fail.", "the virtual MIDI device has been told to fail"},
        {"Unknown option 'bogus'.", "unknown option 'bogus'"},
        {"Missing value after '--invert'.", "missing value after '--invert'"},
        {"A line\nand the next", "a line and the next"},
        {"No General MIDI SoundFont was found: install it.", "no General MIDI SoundFont was found: install it"},
        // Names keep their capitals; what is already in style stays as it is.
        {"MIDI output device 1 failed", "MIDI output device 1 failed"},
        {"FluidSynth's file renderer could not open it", "FluidSynth's file renderer could not open it"},
        {"ALSA refused it.", "ALSA refused it"},
        {"\"Cb4\" is not a note", "\"Cb4\" is not a note"},
        {"--volume takes a whole number", "--volume takes a whole number"},
        {"it goes on...", "it goes on..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorText(QString::fromUtf8(c.message)).toStdString(), c.text) << c.message;
}

// What the input holds is quoted with its control characters shown, never sent to the terminal.
TEST(CliErrors, ControlCharactersOfTheInputAreShownEscaped)
{
    struct Case {
        QStringList arguments;
        QByteArray input;
        const char* error;
    };
    // Each control character appears as \\x and two hexadecimal digits. In the progression, the
    // bytes C2 9B are the UTF-8 form of the single character U+009B and so appear as one \\x9B.
    // Its position counts from 1: C, a space, then the escape character as number 3. The input
    // with a zero byte is given its length, because the literal would otherwise end at that byte.
    const Case cases[] = {
        {{"chord", QStringLiteral("C\x1b[31mX\a")}, {},
         "tonvista-cli: chord symbol \"C\\x1B[31mX\\x07\": cannot read at \"\\x1B[31mX\\x07\"\n"},
        {{"progression", "-"}, QByteArray("C \x1bZ\x7f\xc2\x9b"),
         "tonvista-cli: character 3 of the progression: \\x1BZ\\x7F\\x9B: no root A to G at \\x1BZ\\x7F\\x9B\n"},
        {{"chord", "-"}, QByteArray("Cm\0\x01", 4), nullptr},
        {{"play", "--instrument", QStringLiteral("\t\x1b")}, {},
         "tonvista-cli: --instrument takes a whole number from -2147483648 to 2147483647, not \"\\x09\\x1B\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = runInProcess(c.arguments, c.input);
        EXPECT_NE(result.code, 0);
        // Without an expected text, the case only has to fail and keep raw control characters out
        // of its error.
        if (c.error != nullptr) {
            EXPECT_EQ(result.err.toStdString(), c.error);
        }
        // The newline is not in this list, since every error ends with one.
        for (const char control : {'\x1b', '\a', '\0', '\x01', '\t', '\x7f'})
            EXPECT_EQ(result.err.indexOf(control), -1) << result.err.toStdString();
    }
}

TEST(CliErrors, EveryErrorIsOneLineInLowerCase)
{
    struct Case {
        QStringList arguments;
        int code;
    };
    // An unreadable note given to render is the one case here that exits with 1; the others are
    // usage errors and exit with 2.
    const Case cases[] = {
        {{}, 2},
        {{"nosuch"}, 2},
        {{"--version", "extra"}, 2},
        {{"--version", "--help"}, 2},
        // Qt's option parser.
        {{"chord", "--bogus", "C", "maj"}, 2},
        {{"chord", "--bogus", "--other", "C", "maj"}, 2},
        {{"chord", "C", "maj", "--invert"}, 2},
        {{"find", "--flats=yes", "C4", "E4"}, 2},
        // The commands' own.
        {{"chord", "H", "maj"}, 2},
        {{"chord", "C", "maj", "--invert", "x"}, 2},
        {{"find", "C4", "Q"}, 2},
        {{"parse", "--volume", "loud", "C4"}, 2},
        {{"render", "H4"}, 1},
        {{"play", "--wav", "x.wav", "--loops", "0", "C4"}, 2},
        {{"play", "--device", "0", "--mid", "x.mid", "C4"}, 2},
        {{"devices", "extra"}, 2},
    };
    // After the prefix, the first character may be a quote or a dash but not a capital or white
    // space. No newline may come before the last one, and the character ahead of that must not be
    // a full stop or white space.
    static const QRegularExpression style(QStringLiteral("^tonvista-cli: [^A-Z\\s][^\\n]*[^.\\s]\\n$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = runInProcess(c.arguments);
        EXPECT_EQ(result.code, c.code);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(style.match(QString::fromUtf8(result.err)).hasMatch()) << result.err.toStdString();
    }
}

TEST(CliHelp, AlignsItsCommandTable)
{
    const auto result = runInProcess({"--help"});
    ASSERT_EQ(result.code, 0);
    const QString text = QString::fromUtf8(result.out);
    // The table runs from its heading to the next blank line.
    const qsizetype from = text.indexOf(QLatin1String("\nCommands:\n"));
    const qsizetype to = text.indexOf(QLatin1String("\n\n"), from + 1);
    ASSERT_GE(from, 0);
    // The heading with its two newlines is 11 characters long, so the text starts that far in and
    // its length shrinks by as much.
    const QStringList rows = text.mid(from + 11, to - from - 11).split(QLatin1Char('\n'));
    // Guards the loop below, which would pass without checking anything if no rows were found.
    ASSERT_GE(rows.size(), 6);
    // The spaces after the name form a group of their own, so the end of that group is the column
    // where the description starts.
    static const QRegularExpression row(QStringLiteral("^  ([a-z]+)( +)[a-z]"));
    qsizetype column = -1;
    for (const QString& line : rows) {
        SCOPED_TRACE(line.toStdString());
        const QRegularExpressionMatch match = row.match(line);
        ASSERT_TRUE(match.hasMatch());
        const qsizetype start = match.capturedEnd(2);
        // The first row sets the column that the other rows are compared with.
        if (column < 0)
            column = start;
        EXPECT_EQ(start, column) << "every description starts in one column";
        EXPECT_GE(match.capturedLength(2), 2);
        // Every command listed is one the tool runs.
        const auto help = runInProcess({match.captured(1), "--help"});
        EXPECT_EQ(help.code, 0);
        // The name read from the table is run with --help, so a listed command that the tool does
        // not know fails here.
        EXPECT_TRUE(help.out.startsWith(("Usage: tonvista-cli " + match.captured(1)).toUtf8()));
    }
}

TEST(CliVersion, TakesNoArguments)
{
    const auto version = runInProcess({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "2.0\n");
    // A valid command name after --version is refused too, and the version is not printed.
    const auto extra = runInProcess({"--version", "chord"});
    EXPECT_EQ(extra.code, 2);
    EXPECT_TRUE(extra.out.isEmpty());
    EXPECT_EQ(extra.err, "tonvista-cli: --version takes no arguments, not \"chord\" (see --help)\n");
}

} // namespace
} // namespace tonvista::cli
