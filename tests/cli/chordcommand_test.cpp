// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/theory/formulatable.h"
#include "clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace tonvista::cli {
namespace {

using testing::runInProcess;

// Tests the chord command by running it in-process and checking its exit code, JSON and error
// text. This helper adds the command's name, expects success with no error output, and returns the
// parsed object, from which strings and numbers take lists to compare. Tests of failures, or of
// the exact text, call runInProcess themselves, because this helper expects exit code 0 and a
// parsed object no longer shows the order of its keys.
QJsonObject chord(const QStringList& arguments)
{
    const auto result = runInProcess(QStringList{QStringLiteral("chord")} + arguments);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
    return document.object();
}

// A missing key or a value that is no array gives an empty list, so the caller's comparison fails
// instead of the helper.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toString());
    return list;
}

// An entry that is not a whole number reads as 0, which is also the number of the lowest C key.
QList<int> numbers(const QJsonValue& value)
{
    QList<int> list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toInt());
    return list;
}

// The whole output is compared as text, since key order, spacing and the final newline are part of
// what is checked.
TEST(ChordCommand, PrintsTheKeysInOrderOnOneLine)
{
    const auto result = runInProcess({"chord", "Db", "maj"});
    EXPECT_EQ(result.code, 0);
    // The block and arpeggio name notes with sharps even when the tones use flats: keys 1, 5 and 8
    // are played as C#4, F4 and G#4.
    EXPECT_EQ(result.out.toStdString(),
              R"({"root": "Db", "name": "Db", "tones": ["Db", "F", "Ab"], "tonecount": 3, )"
              R"("edit": "Db F Ab        ", "keys": [1, 5, 8], "block": "C#4,F4,G#4,", )"
              R"("arpeggio": "C#4,20;F4,20;G#4,20;"})"
              "\n");
    // Only the tones and the edit text change with the spelling, here from Ab to G#; the keys and
    // the played notes are the same.
    EXPECT_EQ(runInProcess({"chord", "Db", "maj", "--spelling", "table"}).out.toStdString(),
              R"({"root": "Db", "name": "Db", "tones": ["Db", "F", "G#"], "tonecount": 3, )"
              R"("edit": "Db F G#        ", "keys": [1, 5, 8], "block": "C#4,F4,G#4,", )"
              R"("arpeggio": "C#4,20;F4,20;G#4,20;"})"
              "\n");
}

TEST(ChordCommand, BuildsWhatTheWindowWould)
{
    struct Case {
        QStringList arguments;
        const char* root;
        const char* name;
        QStringList tones;
        QList<int> keys;
        const char* edit;
    };
    // Inversions wrap around the number of tones. For the three tones of C major, 3 returns to C E
    // G and -1 gives the second inversion, G C E. The largest int leaves 1 when divided by 3, and
    // the smallest is also equivalent to 1, so both give E G C. The edit text differs even where
    // the tones agree: plain C major is padded with eight spaces, but with --invert 3 it ends in
    // just one.
    const Case cases[] = {
        {{"C", "maj"}, "C", "C", {"C", "E", "G"}, {0, 4, 7}, "C E G        "},
        {{"C", "maj", "--invert", "1"}, "E", "C", {"E", "G", "C"}, {4, 7, 12}, "E G C "},
        {{"--invert=-1", "C", "maj"}, "G", "C", {"G", "C", "E"}, {7, 12, 16}, "G C E "},
        {{"C", "maj", "--invert", "-1"}, "G", "C", {"G", "C", "E"}, {7, 12, 16}, "G C E "},
        {{"C", "maj", "--invert", "3"}, "C", "C", {"C", "E", "G"}, {0, 4, 7}, "C E G "},
        {{"C", "maj", "--invert", "2147483647"}, "E", "C", {"E", "G", "C"}, {4, 7, 12}, "E G C "},
        {{"C", "maj", "--invert", "-2147483648"}, "E", "C", {"E", "G", "C"}, {4, 7, 12}, "E G C "},
        {{"Gb", "m7"}, "Gb", "Gbm7", {"Gb", "A", "C#", "E"}, {6, 9, 13, 16}, "Gb A C# E       "},
        {{"E", "13"}, "E", "E13", {"E", "Ab", "B", "D", "F#", "A", "C#"}, {4, 6, 8, 9, 11, 13, 14},
         "E Ab B D F# A C#    "},
        {{"B", "maj7"}, "B", "Bmaj7", {"B", "D#", "F#", "A#"}, {11, 15, 18, 22}, "B D# F# A#       "},
        {{"F#", "m/maj7"}, "F#", "F#m/maj7", {"F#", "A", "C#", "F"}, {6, 9, 13, 17},
         "F# A C# F       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // With the window's classic tables, as its menu entry turned off gives them.
        const QJsonObject object = chord(c.arguments + QStringList{"--spelling", "table"});
        // The root field follows the lowest tone while the name stays with the chord: C major
        // inverted once has root E and name C.
        EXPECT_EQ(object["root"].toString(), c.root);
        EXPECT_EQ(object["name"].toString(), c.name);
        EXPECT_EQ(strings(object["tones"]), c.tones);
        EXPECT_EQ(object["tonecount"].toInt(), c.tones.size());
        // Keys are listed in ascending order, not in the order of the tones: in E13 the fifth
        // tone, F#, is key 6 and comes second.
        EXPECT_EQ(numbers(object["keys"]), c.keys);
        EXPECT_EQ(object["edit"].toString(), c.edit);
    }
}

TEST(ChordCommand, AnswersForEveryRootAndFormula)
{
    // Seven natural names and both names of each of the five black keys, so each formula is tried
    // on 17 roots.
    const QStringList roots{"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#",
                            "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};
    for (const QString& root : roots) {
        for (const chords::Formula& row : chords::formulas) {
            // Built from pointer and length, so the formula's text needs no terminating null.
            const QString formula = QString::fromLatin1(row.text.data(), qsizetype(row.text.size()));
            const QJsonObject object = chord({root, formula});
            // ASSERT ends the test at the first wrong combination, which avoids a flood of
            // failures when one cause breaks many chords.
            ASSERT_EQ(object["root"].toString(), root);
            ASSERT_EQ(object["tonecount"].toInt(), row.toneCount);
            // A major chord is named by its root alone: C with maj is "C", but C with m7 is "Cm7".
            ASSERT_EQ(object["name"].toString(), row.text == "maj" ? root : root + formula);
        }
    }
}

TEST(ChordCommand, RejectsBadUsageWithExitTwoAndOneLine)
{
    struct Case {
        QStringList arguments;
        const char* mentions;
    };
    // Roots and formulas are case-sensitive, so "c" and "Maj" are refused. The number 2147483648
    // is one more than the largest inversion accepted in the test above. Two cases mix the forms
    // of the command: --voicing needs a symbol rather than ROOT and FORMULA, and it does not go
    // together with --invert, for which the message points to a slash bass instead.
    const Case cases[] = {
        {{"chord", "H", "maj"}, "C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"},
        {{"chord", "c", "maj"}, "accepted"},
        {{"chord", "C", "Maj"}, "maj m 5 7 maj7"},
        {{"chord"}, "ROOT and FORMULA, or a SYMBOL"},
        {{"chord", "Cmaj7#12"}, "chord symbol \"Cmaj7#12\": no such extension at \"#12\""},
        {{"chord", "C", "--spelling", "jazz"}, "unknown spelling \"jazz\"; accepted: table theory"},
        {{"chord", "C", "maj", "extra"}, "ROOT and FORMULA"},
        {{"chord", "C", "maj", "--invert", "x"}, "--invert"},
        {{"chord", "C", "maj", "--invert", "2147483648"}, "--invert"},
        {{"chord", "C", "maj", "--invert"}, "invert"},
        {{"chord", "C", "maj", "--bogus"}, "bogus"},
        {{"chord", "C7", "--voicing", "stride"}, "--voicing takes close drop2 shell rootless triads spread root"},
        {{"chord", "C", "maj", "--voicing", "close"}, "--voicing voices a chord SYMBOL"},
        {{"chord", "C7", "--invert", "1", "--voicing", "close"}, "after a slash (C/E)"},
        {{"nonsense"}, "chord"},
        {{}, "chord"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = runInProcess(c.arguments);
        EXPECT_EQ(result.code, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("tonvista-cli: "));
        // One newline in all, together with the check that the text ends in one, shows that the
        // error is a single complete line.
        EXPECT_EQ(result.err.count('\n'), 1);
        EXPECT_TRUE(result.err.endsWith('\n'));
        EXPECT_TRUE(result.err.contains(c.mentions)) << result.err.toStdString();
    }
}

TEST(ChordCommand, ReadsAChordSymbolAndAddsItsBass)
{
    const auto slash = runInProcess({"chord", "Dm/C"});
    EXPECT_EQ(slash.code, 0);
    // The slash bass becomes the first tone and the root field, and it counts as a tone: Dm has
    // three, Dm/C has four. The formula still describes the chord above the bass, so it stays "m".
    EXPECT_EQ(slash.out.toStdString(),
              R"({"root": "C", "name": "Dm/C", "tones": ["C", "D", "F", "A"], "tonecount": 4, )"
              R"("edit": "C D F A       ", "keys": [0, 2, 5, 9], "block": "C4,D4,F4,A4,", )"
              R"("arpeggio": "C4,20;D4,20;F4,20;A4,20;", "symbol": "Dm/C", "bass": "C", "formula": "m"})"
              "\n");
    // A symbol of one of the 54 gives the chord of ROOT FORMULA, and more.
    const QByteArray table = runInProcess({"chord", "Db", "maj", "--invert", "1"}).out;
    const QByteArray symbol = runInProcess({"chord", "Db", "--invert", "1"}).out;
    // chopped(2) removes the closing brace and the newline, so the three extra members can be
    // appended to the rest. This also shows that they come last and that nothing before them
    // differs.
    EXPECT_EQ(symbol.toStdString(),
              table.chopped(2).toStdString() + R"(, "symbol": "Db", "bass": "Db", "formula": "maj"})" + "\n");
    // A chord type beyond the 54 has no formula.
    const QJsonObject dim7 = chord({"C\u00B07"});
    // Harmony writes the diminished seventh of C as Bbb, where the classic tables in the next
    // check write A for the same key.
    EXPECT_EQ(strings(dim7["tones"]), QStringList({"C", "Eb", "Gb", "Bbb"}));
    EXPECT_EQ(strings(chord({"C\u00B07", "--spelling", "table"})["tones"]), QStringList({"C", "Eb", "Gb", "A"}));
    EXPECT_EQ(dim7["symbol"].toString(), "C\u00B07");
    // The key is left out altogether rather than being printed empty.
    EXPECT_FALSE(dim7.contains("formula"));
}

TEST(ChordCommand, SpellsByHarmonyByDefaultAndByTheClassicTablesOnRequest)
{
    struct Case {
        QStringList arguments;
        QStringList tones;
        const char* edit;
    };
    const Case cases[] = {
        {{"Db", "maj"}, {"Db", "F", "Ab"}, "Db F Ab        "},
        {{"Gb", "m"}, {"Gb", "Bbb", "Db"}, "Gb Bbb Db        "},
        {{"Ab7"}, {"Ab", "C", "Eb", "Gb"}, "Ab C Eb Gb       "},
        {{"Ab", "7"}, {"Ab", "C", "Eb", "Gb"}, "Ab C Eb Gb       "},
        {{"D9"}, {"D", "F#", "A", "C", "E"}, "D F# A C E      "},
        {{"Ebm"}, {"Eb", "Gb", "Bb"}, "Eb Gb Bb        "},
        {{"C", "maj", "--invert", "1"}, {"E", "G", "C"}, "E G C "},
        {{"C\u00B07", "--invert", "-1"}, {"Bbb", "C", "Eb", "Gb"}, "Bbb C Eb Gb "},
        {{"Ebm7b5/Bb"}, {"Bb", "Eb", "Gb", "Bbb", "Db"}, "Bb Eb Gb Bbb Db      "},
        // The bass keeps the letter the symbol gives it.
        {{"C\u00B07/A"}, {"A", "C", "Eb", "Gb"}, "A C Eb Gb       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QJsonObject table = chord(c.arguments + QStringList{"--spelling", "table"});
        const QJsonObject theory = chord(c.arguments);
        // Naming the default spelling must give the same object as leaving the option out.
        EXPECT_EQ(chord(c.arguments + QStringList{"--spelling", "theory"}), theory);
        EXPECT_EQ(strings(theory["tones"]), c.tones);
        EXPECT_EQ(theory["edit"].toString(), c.edit);
        // With an inversion or a slash bass this is the lowest tone, not the chord's own root:
        // Ebm7b5/Bb reports Bb.
        EXPECT_EQ(theory["root"].toString(), c.tones.front());
        // The keys and what is played stay as they are.
        EXPECT_EQ(theory["keys"], table["keys"]);
        EXPECT_EQ(theory["block"], table["block"]);
        EXPECT_EQ(theory["name"], table["name"]);
        // The option has to work with an equals sign as well as with its value as a separate
        // argument.
        EXPECT_EQ(chord(c.arguments + QStringList{"--spelling=table"}), table);
    }
    // What the classic tables give, one click away.
    EXPECT_EQ(strings(chord({"Ab7", "--spelling", "table"})["tones"]), QStringList({"Ab", "C", "D#", "Gb"}));
    // The split form D and 9 gives Gb here, where harmony spelled the joined symbol D9 with F#.
    EXPECT_EQ(strings(chord({"D", "9", "--spelling", "table"})["tones"]), QStringList({"D", "Gb", "A", "C", "E"}));
}

// Every style gives both hands: the left hand's bass lowest, the right hand above it, each
// ascending; the hands together sound only the chord's pitch classes (the rootless 9th and 13th
// aside).
TEST(ChordCommand, VoicesASymbolForTwoHandsInEveryStyle)
{
    const QStringList styles{"close", "drop2", "shell", "rootless", "triads", "spread", "root"};
    for (const QString& style : styles) {
        SCOPED_TRACE(style.toStdString());
        const QJsonObject g = chord({"G7/B", "--voicing", style});
        const QList<int> left = numbers(g.value("left"));
        const QList<int> right = numbers(g.value("right"));
        // ASSERT is needed for both hands, because the calls to front and back below require lists
        // that are not empty.
        ASSERT_FALSE(left.isEmpty());
        ASSERT_FALSE(right.isEmpty());
        // Pitch class 11 is B, the bass after the slash in G7/B, so the left hand must start on it
        // in every style.
        EXPECT_EQ(left.front() % 12, 11);
        EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
        EXPECT_TRUE(std::is_sorted(right.begin(), right.end()));
        // Both hands are ascending, so comparing the left hand's top note with the right hand's
        // lowest is enough to show that they neither cross nor share a key.
        EXPECT_LT(left.back(), right.front());
        for (int note : left + right) {
            const int pitch = note % 12;
            // 7, 11, 2 and 5 are the chord's G, B, D and F; 9 and 4 are A and E, its ninth and
            // thirteenth.
            EXPECT_TRUE(pitch == 7 || pitch == 11 || pitch == 2 || pitch == 5 || pitch == 9 || pitch == 4) << note;
        }
    }
    // The keys of the window stay as they were.
    EXPECT_EQ(chord({"G7/B", "--voicing", "drop2"}).value("keys"), chord({"G7/B"}).value("keys"));
}

// Help and version count as results, not errors: they exit with 0 and write to standard output,
// which stays empty on a usage error.
TEST(ChordCommand, HelpAndVersion)
{
    const auto version = runInProcess({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "2.0\n");
    const auto help = runInProcess({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("chord"));
    const auto chordHelp = runInProcess({"chord", "--help"});
    EXPECT_EQ(chordHelp.code, 0);
    EXPECT_TRUE(chordHelp.out.contains("--invert"));
}

} // namespace
} // namespace tonvista::cli
