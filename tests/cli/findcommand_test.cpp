// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/findcommand.h"
#include "clirun.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/notetable.h"
#include "midigen/core/parser/playstringparser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tonvista::cli {
namespace {

using testing::runInProcess;
using testing::runProgram;

// Tests the find command, which names the chords that a set of notes can form and prints them as a
// JSON array. Most tests run it in-process and pass the result through answers, often followed by
// names, to compare the chords in their printed order. One test calls readNoteArgument directly
// and compares it with the play string parser, and the last one starts the built program.
QJsonArray answers(const testing::CliResult& result)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
    EXPECT_TRUE(document.isArray());
    return document.array();
}

// Keeps the order of the answers, which the tests rely on to check which chord comes first. An
// answer without a name gives an empty string.
QStringList names(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& answer : array)
        list.append(answer.toObject()["name"].toString());
    return list;
}

// Compared as text, because parsing would hide the order of the keys.
TEST(FindCommand, PrintsTheAnswersOnOneLineWithTheKeysInOrder)
{
    const auto result = runInProcess({"find", "C4", "E4", "G4"});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_EQ(result.out.toStdString(),
              R"([{"root": "C", "formula": "maj", "name": "C", "bass": "C", "inversion": 0, )"
              R"("tones": ["C", "E", "G"]}])"
              "\n");
}

TEST(FindCommand, PutsRootPositionsFirstThenSlashChords)
{
    const auto result = runInProcess({"find", "C4", "E4", "G4", "A4"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const QJsonArray array = answers(result);
    // C6 and Am7 are made of the same four notes. C is the lowest, so C6 is in root position and
    // comes before Am7 over C.
    EXPECT_EQ(names(array), QStringList({"C6", "Am7/C"}));
    const QJsonObject am7 = array[1].toObject();
    EXPECT_EQ(am7["root"].toString(), "A");
    EXPECT_EQ(am7["formula"].toString(), "m7");
    EXPECT_EQ(am7["bass"].toString(), "C");
    // The inversion is the position of the bass among the answer's tones, counted from 0: C is
    // entry 1 of A C E G.
    EXPECT_EQ(am7["inversion"].toInt(), 1);
    EXPECT_EQ(am7["tones"].toArray(), QJsonArray({"A", "C", "E", "G"}));

    // The lowest note is the bass, however the notes are given.
    const QJsonArray inverted = answers(runInProcess({"find", "C5", "G4", "E4"}));
    // The notes are given from high to low; E4 is the lowest, so C major is found over E although
    // C was named first.
    ASSERT_EQ(inverted.size(), 1);
    EXPECT_EQ(inverted[0].toObject()["name"].toString(), "C/E");
    EXPECT_EQ(inverted[0].toObject()["inversion"].toInt(), 1);
    EXPECT_EQ(inverted[0].toObject()["bass"].toString(), "E");
}

TEST(FindCommand, NamesBlackKeyRootsWithFlatsOnRequest)
{
    const auto sharp = answers(runInProcess({"find", "C#4", "F4", "G#4"}));
    ASSERT_FALSE(sharp.isEmpty());
    // Without --flats a black key root takes its sharp name.
    EXPECT_EQ(sharp[0].toObject()["root"].toString(), "C#");
    // Options may follow the notes; the tones are spelled by harmony, or by the classic tables.
    const auto flat = answers(runInProcess({"find", "C#4", "F4", "--flats", "G#4"}));
    // ASSERT rather than EXPECT, because the lines below read the first answer.
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_EQ(flat[0].toObject()["root"].toString(), "Db");
    EXPECT_EQ(flat[0].toObject()["name"].toString(), "Db");
    // The tones are spelled from the root found and not from the names typed in: G#4 comes back as
    // Ab, the fifth of Db.
    EXPECT_EQ(flat[0].toObject()["tones"].toArray(), QJsonArray({"Db", "F", "Ab"}));
    const auto table = answers(runInProcess({"find", "C#4", "F4", "--flats", "G#4", "--spelling", "table"}));
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(table[0].toObject()["tones"].toArray(), QJsonArray({"Db", "F", "G#"}));
    // MIDI numbers carry no spelling of their own: 51, 54, 58 and 61 become Eb, Gb, Bb and Db
    // through the flat root and the chord.
    const auto ebm7 = answers(runInProcess({"find", "--flats", "51", "54", "58", "61"}));
    ASSERT_FALSE(ebm7.isEmpty());
    EXPECT_EQ(ebm7[0].toObject()["name"].toString(), "Ebm7");
    EXPECT_EQ(ebm7[0].toObject()["tones"].toArray(), QJsonArray({"Eb", "Gb", "Bb", "Db"}));
}

TEST(FindCommand, NamesChordsOfBothTablesEachBassAsItsOwnTones)
{
    EXPECT_EQ(names(answers(runInProcess({"find", "--flats", "C4", "Eb4", "Gb4", "A4"}))),
              QStringList({"C\u00B07", "Eb\u00B07/Dbb", "Gb\u00B07/Dbb", "A\u00B07/C"}));
    // The minus sign is a flat here, so the notes are C, Eb and Gb.
    const QJsonArray dim = answers(runInProcess({"find", "C4", "E-4", "G-4"}));
    ASSERT_FALSE(dim.isEmpty());
    EXPECT_EQ(dim[0].toObject()["formula"].toString(), "dim");

    // Each answer names the bass as its own tones do.
    const QJsonArray flats = answers(runInProcess({"find", "--flats", "G#3", "C4", "E4"}));
    // An augmented triad divides the octave into three equal parts, so each note can be the root.
    // The same lowest key is Ab as the root of Abaug but G# as a tone of Caug and Eaug.
    EXPECT_EQ(names(flats), QStringList({"Abaug", "Caug/G#", "Eaug/G#"}));
    EXPECT_EQ(flats[2].toObject()["tones"].toArray(), QJsonArray({"E", "G#", "B#"}));
    for (const QJsonValue& answer : flats) {
        const QJsonObject object = answer.toObject();
        // The inversion serves as the index into the tones, so the bass must match that entry
        // letter for letter.
        EXPECT_EQ(object["bass"], object["tones"].toArray()[object["inversion"].toInt()]);
    }
    EXPECT_EQ(names(answers(runInProcess({"find", "--flats", "G#2", "C#3", "F3"}))), QStringList({"Db/Ab"}));
    EXPECT_EQ(names(answers(runInProcess({"find", "56", "60", "65"}))), QStringList({"Fm/Ab"}));
    EXPECT_EQ(names(answers(runInProcess({"find", "--spelling", "table", "56", "60", "65"}))), QStringList({"Fm/Ab"}));
    const QJsonArray sharp = answers(runInProcess({"find", "F3", "G#3", "C#4"}));
    // F is the third of C# major and is therefore written E#, even in the bass.
    EXPECT_EQ(names(sharp), QStringList({"C#/E#"}));
    EXPECT_EQ(runInProcess({"find", "--spelling", "x", "C4", "E4"}).code, 2);
}

TEST(FindCommand, SaysWhatAVoicingLeavesOut)
{
    const auto e7 = runInProcess({"find", "E4", "G#4", "D5", "G5"});
    ASSERT_EQ(e7.code, 0) << e7.err.toStdString();
    // The missing B is reported by its degree, "5". The key for G is written F##, because it is
    // the raised ninth of E and not its minor third. The omitted key stands between inversion and
    // tones.
    EXPECT_EQ(e7.out.toStdString(),
              R"([{"root": "E", "formula": "7#9", "name": "E7#9", "bass": "E", "inversion": 0, )"
              R"("omitted": ["5"], "tones": ["E", "G#", "D", "F##"]}])"
              "\n");
    // G, B, F, A and E form a thirteenth chord without its fifth, D.
    const QJsonArray g13 = answers(runInProcess({"find", "G3", "B3", "F4", "A4", "E5"}));
    ASSERT_FALSE(g13.isEmpty());
    EXPECT_EQ(g13[0].toObject()["name"].toString(), "G13");
    EXPECT_EQ(g13[0].toObject()["omitted"].toArray(), QJsonArray({"5"}));
    // value(0) gives an empty string when there are no answers, so the check fails without reading
    // past the list.
    EXPECT_EQ(names(answers(runInProcess({"find", "C4", "D4", "E4", "G4", "A4", "B4"}))).value(0), "Cmaj13");
    EXPECT_EQ(names(answers(runInProcess({"find", "C4", "D4", "Eb4", "G4", "A4", "Bb4"}))).value(0), "Cm13");
    // A whole chord says nothing of omissions.
    EXPECT_FALSE(answers(runInProcess({"find", "C4", "E4", "G4"}))[0].toObject().contains("omitted"));
}

TEST(FindCommand, TakesMidiNumbersBesideNames)
{
    // Everything after "--" is taken as a note. The e5 lies above 67, but octaves do not affect
    // which chord is found.
    const auto result = runInProcess({"find", "--", "60", "e5", "67"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(names(answers(result)), QStringList({"C"}));
}

TEST(FindCommand, PrintsAnEmptyArrayAndFailsWithoutAChord)
{
    // Three neighbouring semitones form no chord. The output is still valid JSON and no error is
    // written; exit code 1 alone sets this apart from success, and 2 is kept for bad usage.
    const auto result = runInProcess({"find", "C4", "C#4", "D4"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "[]\n");
    EXPECT_TRUE(result.err.isEmpty());
}

TEST(FindCommand, RefusesWhatIsNoNoteOrTooFewPitchClasses)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // C4, C5 and 48 are three notes but one pitch class, so counting notes alone would not be
    // enough. A9 would be 129, beyond the 127 of G9, the highest MIDI note.
    const Case cases[] = {
        {{"find"}, "at least two notes"},
        {{"find", "C4", "X4"}, "\"X4\" is not a note; accepted: a note name with its octave"},
        {{"find", "C4", "H4"}, "C4 being middle C"},
        {{"find", "C4", "A9"}, "up to G9"},
        {{"find", "C4", "128"}, "MIDI note number 0 to 127"},
        {{"find", "C4", "C5", "48"}, "at least two different pitch classes"},
        {{"find", "C4", "--sharps"}, "unknown option 'sharps'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = runInProcess(c.arguments);
        EXPECT_EQ(result.code, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("tonvista-cli: ")) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1);
    }
    const auto help = runInProcess({"find", "--help"});
    EXPECT_EQ(help.code, 0);
    // The usage line is compared from the very start of the output.
    EXPECT_TRUE(help.out.startsWith("Usage: tonvista-cli find [--flats] [--spelling table|theory] NOTE..."));
}

// The 22 names of the note table: each entry is two digits and a name.
std::vector<std::string> noteTableNames()
{
    const std::string_view table = midigen::kNoteTable;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::vector<std::string> names;
    // Starts after the first entry's two digits, and each round steps over the next two. For a
    // text such as 00C01D, the name C ends at 3 and the search goes on at 5, with D.
    for (std::size_t at = 2; at < table.size();) {
        std::size_t end = at;
        // A digit marks the start of the next entry, so this relies on names that contain no
        // digits.
        while (end < table.size() && !isDigit(table[end]))
            ++end;
        names.emplace_back(table.substr(at, end - at));
        at = end + 2;
    }
    return names;
}

TEST(FindCommand, ReadsNotesInScientificPitch)
{
    struct Case {
        const char* text;
        std::optional<int> note;
    };
    // The octave belongs to the letter, before sharps and flats are applied: C4 is 60, so Cb4 is
    // 59 although it sounds in the octave below, and B#3 is 60. Up to two sharps or two flats are
    // read, but not three and not a mixture. G#9 would be 128 and is refused like the plain number
    // 128. Leading zeros are accepted in a number; a sign, spaces and the extra syntax of play
    // strings are not.
    const Case cases[] = {
        {"C4", 60},   {"c4", 60},    {"E4", 64},    {"F#4", 66},   {"F+4", 66},   {"Bb3", 58},
        {"B-3", 58},  {"b-3", 58},   {"bb3", 58},   {"E#4", 65},   {"Fb4", 64},   {"Cb4", 59},
        {"B#3", 60},  {"F##4", 67},  {"Bbb3", 57},  {"C0", 12},    {"G9", 127},   {"C-4", 59},
        {"60", 60},   {"0", 0},      {"127", 127},  {"060", 60},   {"C", {}},     {"", {}},
        {"H4", {}},   {"G#9", {}},   {"A9", {}},    {"C10", {}},   {"F###4", {}}, {"128", {}},
        {"-1", {}},   {"C-1", 23},   {"+60", {}},   {"N60", {}},   {"I24", {}},   {"C4;100", {}},
        {"C4,E4", {}}, {" C4", {}},  {"C 4", {}},   {"C4 ", {}},   {"C\t4", {}},  {"4C", {}},
        {"\u00c74", {}}, {"C#b4", {}},
    };
    // "-" is a flat, as in play strings, never an octave's sign: C-1 is C flat 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNoteArgument(QString::fromUtf8(c.text)), c.note);
    }
    // Every name of the play strings' note table means what it means there, one octave number
    // lower: the play strings' C5 is middle C, scientific pitch's C4.
    for (const std::string& name : noteTableNames()) {
        for (int octave = 0; octave <= 9; ++octave) {
            SCOPED_TRACE(name + std::to_string(octave));
            // The octave is raised by one for the parser, so that C4 here is compared with C5
            // there.
            const auto parsed =
                midigen::ParsePlayString(name + std::to_string(octave + 1), midigen::MidiGenProperties{}, 0);
            // No events means that the parser took no note, and readNoteArgument must then refuse
            // the name as well.
            const std::optional<int> expected =
                parsed.events.empty() ? std::nullopt : std::optional<int>(parsed.events[0].value);
            EXPECT_EQ(readNoteArgument(QString::fromStdString(name + std::to_string(octave))), expected);
        }
    }
}

TEST(FindCommand, RunsAsAProgram)
{
    const auto result = runProgram({"find", "E4", "G4", "B4", "D5"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const QJsonArray array = answers(result);
    // Em7 comes first because E is the lowest note; G6 has the same tones and so appears over E.
    ASSERT_GE(array.size(), 2);
    EXPECT_EQ(array[0].toObject()["name"].toString(), "Em7");
    EXPECT_TRUE(names(array).contains("G6/E"));
    // The exit codes must also hold for the real program: two pitch classes are accepted but form
    // no chord, which gives 1, while an unreadable note gives 2.
    EXPECT_EQ(runProgram({"find", "C4", "D4"}).code, 1);
    EXPECT_EQ(runProgram({"find", "C4", "Q4"}).code, 2);
}

} // namespace
} // namespace tonvista::cli
