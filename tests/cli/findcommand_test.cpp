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

QJsonArray answers(const testing::CliResult& result)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
    EXPECT_TRUE(document.isArray());
    return document.array();
}

QStringList names(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& answer : array)
        list.append(answer.toObject()["name"].toString());
    return list;
}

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
    EXPECT_EQ(names(array), QStringList({"C6", "Am7/C"}));
    const QJsonObject am7 = array[1].toObject();
    EXPECT_EQ(am7["root"].toString(), "A");
    EXPECT_EQ(am7["formula"].toString(), "m7");
    EXPECT_EQ(am7["bass"].toString(), "C");
    EXPECT_EQ(am7["inversion"].toInt(), 1);
    EXPECT_EQ(am7["tones"].toArray(), QJsonArray({"A", "C", "E", "G"}));

    // The lowest note is the bass, however the notes are given.
    const QJsonArray inverted = answers(runInProcess({"find", "C5", "G4", "E4"}));
    ASSERT_EQ(inverted.size(), 1);
    EXPECT_EQ(inverted[0].toObject()["name"].toString(), "C/E");
    EXPECT_EQ(inverted[0].toObject()["inversion"].toInt(), 1);
    EXPECT_EQ(inverted[0].toObject()["bass"].toString(), "E");
}

TEST(FindCommand, NamesBlackKeyRootsWithFlatsOnRequest)
{
    const auto sharp = answers(runInProcess({"find", "C#4", "F4", "G#4"}));
    ASSERT_FALSE(sharp.isEmpty());
    EXPECT_EQ(sharp[0].toObject()["root"].toString(), "C#");
    // Options may follow the notes; the tones keep the engine's spelling.
    const auto flat = answers(runInProcess({"find", "C#4", "F4", "--flats", "G#4"}));
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_EQ(flat[0].toObject()["root"].toString(), "Db");
    EXPECT_EQ(flat[0].toObject()["name"].toString(), "Db");
    EXPECT_EQ(flat[0].toObject()["tones"].toArray(), QJsonArray({"Db", "F", "G#"}));
}

TEST(FindCommand, NamesChordsOfBothTablesAndTheBassOneWay)
{
    EXPECT_EQ(names(answers(runInProcess({"find", "C4", "E-4", "G-4", "A4"}))),
              QStringList({"C\u00B07", "D#\u00B07/C", "F#\u00B07/C", "A\u00B07/C"}));
    const QJsonArray dim = answers(runInProcess({"find", "C4", "E-4", "G-4"}));
    ASSERT_FALSE(dim.isEmpty());
    EXPECT_EQ(dim[0].toObject()["formula"].toString(), "dim");

    // With flats, no sharp-named bass under a flat-named root, in every answer.
    const QJsonArray flats = answers(runInProcess({"find", "--flats", "G#4", "C5", "E5"}));
    EXPECT_EQ(names(flats), QStringList({"Abaug", "Caug/Ab", "Eaug/Ab"}));
    EXPECT_EQ(names(answers(runInProcess({"find", "--flats", "G#3", "C#4", "F4"}))), QStringList({"Db/Ab"}));
    // By harmony, as the best answer spells it: Caug's own G# gives way to Abaug's Ab.
    const QJsonArray theory = answers(runInProcess({"find", "--flats", "--spelling", "theory", "G#4", "C5", "E5"}));
    EXPECT_EQ(names(theory), QStringList({"Abaug", "Caug/Ab", "Eaug/Ab"}));
    EXPECT_EQ(theory[2].toObject()["tones"].toArray(), QJsonArray({"E", "G#", "B#"}));
    for (const QJsonValue& answer : theory)
        EXPECT_EQ(answer.toObject()["bass"].toString(), "Ab");
    const QJsonArray sharp = answers(runInProcess({"find", "--spelling=theory", "F4", "G#4", "C#5"}));
    EXPECT_EQ(names(sharp), QStringList({"C#/E#"}));
    EXPECT_EQ(runInProcess({"find", "--spelling", "x", "C4", "E4"}).code, 2);
}

TEST(FindCommand, TakesMidiNumbersBesideNames)
{
    const auto result = runInProcess({"find", "--", "60", "e5", "67"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(names(answers(result)), QStringList({"C"}));
}

TEST(FindCommand, PrintsAnEmptyArrayAndFailsWithoutAChord)
{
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
    const Case cases[] = {
        {{"find"}, "at least two notes"},
        {{"find", "C4", "X4"}, "\"X4\" is not a note; accepted: a note name with its octave"},
        {{"find", "C4", "Bb4"}, "a flat is written \"-\""},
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
    EXPECT_TRUE(help.out.startsWith("Usage: tonvista-cli find [--flats] [--spelling table|theory] NOTE..."));
}

// The 22 names of the note table: each entry is two digits and a name.
std::vector<std::string> noteTableNames()
{
    const std::string_view table = midigen::kNoteTable;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::vector<std::string> names;
    for (std::size_t at = 2; at < table.size();) {
        std::size_t end = at;
        while (end < table.size() && !isDigit(table[end]))
            ++end;
        names.emplace_back(table.substr(at, end - at));
        at = end + 2;
    }
    return names;
}

TEST(FindCommand, ReadsNotesAsThePlayStringParserDoes)
{
    struct Case {
        const char* text;
        std::optional<int> note;
    };
    const Case cases[] = {
        {"C4", 48},   {"c4", 48},    {"F#4", 54},   {"F+4", 54},   {"B-3", 46},   {"b-3", 46},
        {"C0", 0},    {"G10", 127},  {"C10", 120},  {"60", 60},    {"0", 0},      {"127", 127},
        {"060", 60},  {"C", {}},     {"", {}},      {"H4", {}},    {"E#4", {}},   {"Bb4", {}},
        {"Fb4", {}},  {"C11", {}},   {"G#10", {}},  {"A10", {}},   {"128", {}},   {"-1", {}},
        {"+60", {}},  {"N60", {}},   {"I24", {}},   {"C4;100", {}}, {"C4,E4", {}}, {" C4", {}},
        {"C 4", {}},  {"C4 ", {}},   {"C\t4", {}},  {"4C", {}},    {"\u00c74", {}}, {"C-4", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNoteArgument(QString::fromUtf8(c.text)), c.note);
    }
    // Every name of the note table in every octave means what it means in a play string.
    for (const std::string& name : noteTableNames()) {
        for (int octave = 0; octave <= 10; ++octave) {
            const std::string text = name + std::to_string(octave);
            SCOPED_TRACE(text);
            const auto parsed = midigen::ParsePlayString(text, midigen::MidiGenProperties{}, 0);
            const std::optional<int> expected =
                parsed.events.empty() ? std::nullopt : std::optional<int>(parsed.events[0].value);
            EXPECT_EQ(readNoteArgument(QString::fromStdString(text)), expected);
        }
    }
}

TEST(FindCommand, RunsAsAProgram)
{
    const auto result = runProgram({"find", "E4", "G4", "B4", "D5"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const QJsonArray array = answers(result);
    ASSERT_GE(array.size(), 2);
    EXPECT_EQ(array[0].toObject()["name"].toString(), "Em7");
    EXPECT_TRUE(names(array).contains("G6/E"));
    EXPECT_EQ(runProgram({"find", "C4", "D4"}).code, 1);
    EXPECT_EQ(runProgram({"find", "C4", "Q4"}).code, 2);
}

} // namespace
} // namespace tonvista::cli
