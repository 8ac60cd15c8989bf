// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtualmidicommand.h"
#include "tests/support/strictmidifilereader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tonvista::cli {
namespace {

using midigen::testing::HeardNote;
using testing::FileNote;

// Runs the progression command with given arguments and input, and checks what it prints, writes
// to a MIDI file and plays. The JSON on standard output is the reference: its notes, starts and
// lengths in beats are what the file and live cases should reproduce in ticks. The base fixture
// supplies the command runner, the paths for written files and the notes heard from live play.
// Times in beats become ticks at 120 BPM, where a 4/4 bar is 200 ticks.
class ProgressionCommand : public testing::VirtualMidiCommandTest {
protected:
    // The input stands for standard input; it matters only to a case that passes "-" as the text.
    testing::CliResult run(const QStringList& arguments, const QByteArray& input = {})
    {
        return runCommand(QStringLiteral("progression"), arguments, input);
    }
};

TEST_F(ProgressionCommand, PrintsEachChordsBeatsNotesAndTones)
{
    // Two chords share the first bar, two beats each. The % repeats the bar before it, and the
    // repeat lengthens Cmaj7 to 8 beats instead of adding a fourth entry.
    const auto result = run({"Dm7 G7 | Cmaj7 | %"});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    // The whole text is compared, so key order and spacing are fixed too. The notes are the left
    // hand followed by the right, and the tones name them in that same order: 38 60 65 69 is D C F
    // A.
    EXPECT_EQ(result.out.toStdString(),
              "[{\"symbol\": \"Dm7\", \"start\": 0, \"beats\": 2, \"notes\": [38, 60, 65, 69], "
              "\"left\": [38], \"right\": [60, 65, 69], \"tones\": [\"D\", \"C\", \"F\", \"A\"]}, "
              "{\"symbol\": \"G7\", \"start\": 2, \"beats\": 2, \"notes\": [43, 62, 65, 71], "
              "\"left\": [43], \"right\": [62, 65, 71], \"tones\": [\"G\", \"D\", \"F\", \"B\"]}, "
              "{\"symbol\": \"Cmaj7\", \"start\": 4, \"beats\": 8, \"notes\": [48, 64, 67, 71], "
              "\"left\": [48], \"right\": [64, 67, 71], \"tones\": [\"C\", \"E\", \"G\", \"B\"]}]\n");
    EXPECT_TRUE(result.err.isEmpty());
}

TEST_F(ProgressionCommand, SpellsByHarmonyUnlessTheClassicTablesAreAskedFor)
{
    // Gathers the tone names chord by chord. Text that is not JSON parses to an empty array, so it
    // gives no chords and the comparison fails rather than the parsing.
    const auto tones = [](const QByteArray& json) {
        std::vector<QStringList> chords;
        for (const QJsonValue& chord : QJsonDocument::fromJson(json).array()) {
            QStringList names;
            for (const QJsonValue& tone : chord.toObject()["tones"].toArray())
                names.append(tone.toString());
            chords.push_back(names);
        }
        return chords;
    };
    // The two spellings part at the fifths: Ab7 has Eb by harmony but D# from the tables, and Ebm
    // has Bb but A#.
    const auto byHarmony = run({"--style", "root", "Ab7 Ebm"});
    ASSERT_EQ(byHarmony.code, 0) << byHarmony.err.toStdString();
    EXPECT_EQ(tones(byHarmony.out), (std::vector<QStringList>{{"Ab", "C", "Eb", "Gb"}, {"Eb", "Gb", "Bb"}}));
    // Theory is the default, so naming it must not change a byte.
    EXPECT_EQ(run({"--style", "root", "--spelling", "theory", "Ab7 Ebm"}).out, byHarmony.out);
    const auto table = run({"--style", "root", "--spelling=table", "Ab7 Ebm"});
    ASSERT_EQ(table.code, 0) << table.err.toStdString();
    EXPECT_EQ(tones(table.out), (std::vector<QStringList>{{"Ab", "C", "D#", "Gb"}, {"Eb", "Gb", "A#"}}));
}

TEST_F(ProgressionCommand, ReadsStandardInputAndJoinsArguments)
{
    // A line break separates symbols as a space does, and the closing bar line adds no empty bar,
    // so both calls describe the same two bars.
    const auto fromInput = run({"--style", "root", "-"}, "C G F\n| Bb/D |\n");
    const auto fromArguments = run({"--style=root", "C", "G", "F", "|", "Bb/D"});
    EXPECT_EQ(fromInput.code, 0);
    EXPECT_EQ(fromInput.out, fromArguments.out);
    // The slash bass D (50) lies below F and Bb, and the chord starts at beat 4 because the three
    // chords before it fill the first bar.
    EXPECT_NE(fromInput.out.indexOf("\"symbol\": \"Bb/D\", \"start\": 4, \"beats\": 4, \"notes\": [50, 53, 58]"), -1)
        << fromInput.out.toStdString();
    // Three chords in a bar of 4/4 take 2 + 1 + 1 beats.
    EXPECT_NE(fromInput.out.indexOf("\"symbol\": \"G\", \"start\": 2, \"beats\": 1,"), -1) << fromInput.out.toStdString();
}

// A lead sheet's repeats, labels, rests and slashes, played out in order.
TEST_F(ProgressionCommand, PlaysALeadSheetOutInOrder)
{
    // The repeated bar is played three times, beats 0 to 12. The N.C. bar takes beats 12 to 16 but
    // leaves no entry, so F starts at 16. Each slash holds the chord before it for one more beat,
    // which gives F three beats and Am the last.
    const auto result = run({"[Intro] |: C / G / :| x3 | N.C. |\n[A] | F / / Am |"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    QStringList played;
    for (const QJsonValue& chord : QJsonDocument::fromJson(result.out).array())
        played << QStringLiteral("%1@%2+%3")
                      .arg(chord[QStringLiteral("symbol")].toString())
                      .arg(chord[QStringLiteral("start")].toDouble())
                      .arg(chord[QStringLiteral("beats")].toDouble());
    EXPECT_EQ(played, (QStringList{"C@0+2", "G@2+2", "C@4+2", "G@6+2", "C@8+2", "G@10+2", "F@16+3", "Am@19+1"}));
}

TEST_F(ProgressionCommand, RefusesBadUsageWithExitTwo)
{
    // The message is the whole of standard error with its line end, so a second line or a changed
    // word fails the case.
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Positions count characters from 1: in "C | Hm7 | G" the H is character 5. In "| C / G / / |"
    // the first four beats fill the bar, so the slash at character 11 is the one refused.
    const Case cases[] = {
        {{"C | Hm7 | G"}, "tonvista-cli: character 5 of the progression: Hm7: no root A to G at Hm7\n"},
        {{"--tempo", "10", "C"}, "tonvista-cli: --tempo takes a whole number from 20 to 400, not \"10\"\n"},
        {{"--meter", "4/3", "C"},
         "tonvista-cli: --meter takes N/M with N from 1 to 32 and M one of 1 2 4 8 16 32, not \"4/3\"\n"},
        {{"--style", "swing", "C"}, "tonvista-cli: --style takes block, arpeggio or root, not \"swing\"\n"},
        {{"--play", "--mid", "x.mid", "C"},
         "tonvista-cli: --play plays live; --mid and --wav write files instead (see --help)\n"},
        {{"--device", "0", "C"}, "tonvista-cli: --device chooses where --play plays (see --help)\n"},
        {{"--spelling", "jazz", "C"}, "tonvista-cli: unknown spelling \"jazz\"; accepted: table theory\n"},
        {{}, "tonvista-cli: progression needs the TEXT of a progression (see --help)\n"},
        {{"| |"}, "tonvista-cli: character 1 of the progression: no chord symbol in the progression\n"},
        {{"| C / G / / |"}, "tonvista-cli: character 11 of the progression: /: more beats than the bar holds\n"},
        {{"--voicing", "stride", "C"},
         "tonvista-cli: --voicing takes close drop2 shell rootless triads spread root, not \"stride\"\n"},
        {{"--right-velocity", "128", "C"},
         "tonvista-cli: --right-velocity takes a whole number from 1 to 127, not \"128\"\n"},
        {{"--style", "root", "--voicing", "drop2", "C"},
         "tonvista-cli: --style root plays the root voicing; give --voicing or --style root, not both\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = run(c.arguments);
        EXPECT_EQ(result.code, 2);
        EXPECT_EQ(result.err.toStdString(), c.message);
        // A refused request prints no partial JSON.
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// Each style voices both hands, and what the MIDI file plays is what the JSON says: both hands.
TEST_F(ProgressionCommand, VoicesBothHandsInEveryStyle)
{
    for (const char* style : {"close", "drop2", "shell", "rootless", "triads", "spread", "root"}) {
        SCOPED_TRACE(style);
        const auto result = run({"--voicing", style, "Dm7 G7 | Cmaj7"});
        ASSERT_EQ(result.code, 0) << result.err.toStdString();
        // Three chords, so one left and one right list for each.
        EXPECT_EQ(result.out.count("\"left\": ["), 3);
        EXPECT_EQ(result.out.count("\"right\": ["), 3);
    }
    const auto rootless = run({"--voicing", "rootless", "Dm7 G7 | Cmaj7"});
    // The A and B forms: F A C E over D, F A B E over G, E G B D over C.
    EXPECT_NE(rootless.out.indexOf("\"left\": [38], \"right\": [65, 69, 72, 76], "
                                   "\"tones\": [\"D\", \"F\", \"A\", \"C\", \"E\"]"),
              -1)
        << rootless.out.toStdString();
    EXPECT_NE(rootless.out.indexOf("\"left\": [43], \"right\": [65, 69, 71, 76]"), -1);
    // The root style and the root voicing are two ways to ask for the same notes, which is why
    // giving --style root with another voicing is refused.
    EXPECT_EQ(run({"--style", "root", "C G"}).out, run({"--voicing", "root", "C G"}).out);
}

// At 120 BPM a beat is 50 ticks of 10 ms, which the file's division of 50 a quarter at
// 500,000 us a quarter keeps as 50 ticks.
TEST_F(ProgressionCommand, WritesEachChordsNotesAtItsTimesToTheMidiFile)
{
    // C and G/B share the first bar, 100 ticks each; F has the second bar to itself, ticks 200 to
    // 400.
    const auto result = run({"--tempo", "120", "--mid", path("p.mid"), "C G/B | F"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const std::vector<FileNote> notes = testing::midiFileNotes(path("p.mid"));
    // C over its bass for two beats; G/B holds G and takes B and D over its own bass; F holds C
    // and takes the nearest notes of its own.
    const std::vector<FileNote> expected{
        {0, 36, true},    {0, 60, true},    {0, 64, true},    {0, 67, true},
        {100, 36, false}, {100, 60, false}, {100, 64, false}, {100, 67, false},
        {100, 47, true},  {100, 59, true},  {100, 62, true},  {100, 67, true},
        {200, 47, false}, {200, 59, false}, {200, 62, false}, {200, 67, false},
        {200, 41, true},  {200, 57, true},  {200, 60, true},  {200, 65, true},
        {400, 41, false}, {400, 57, false}, {400, 60, false}, {400, 65, false}};
    // The order within a tick counts too. C and G/B both hold G (67): at tick 100 its off comes
    // before its new on, since an off placed after it would cut the new note short.
    EXPECT_EQ(notes, expected);
}

// 1,024 chords, a bar each at 120 BPM (200 ticks): far more events than one stream buffer holds.
TEST_F(ProgressionCommand, WritesALongProgressionWholeToTheMidiFile)
{
    // Neighbouring bars hold different chords, so each bar keeps an entry of its own in the JSON.
    QStringList symbols;
    for (int bar = 0; bar < 1024; ++bar)
        symbols << (bar % 4 == 0 ? "C" : bar % 4 == 1 ? "Am7" : bar % 4 == 2 ? "Dm7" : "G7");
    // The symbols are joined by spaces alone. In a text without bar lines each symbol takes a
    // whole bar, whereas in "Dm7 G7 | Cmaj7" the first two share one.
    const auto result = run({"--tempo", "120", "--mid", path("long.mid"), symbols.join(' ')});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    const QJsonArray chords = QJsonDocument::fromJson(result.out).array();
    ASSERT_EQ(chords.size(), 1024);
    // The expected count comes from the command's own JSON, so this case holds whatever voicing is
    // chosen.
    std::size_t notesOfChords = 0;
    for (const QJsonValue& chord : chords)
        notesOfChords += static_cast<std::size_t>(chord.toObject().value("notes").toArray().size());

    std::size_t ons = 0;
    std::size_t offs = 0;
    std::uint64_t lastOn = 0;
    // The notes are read in the order of the file, so the last on seen gives the start of the last
    // chord.
    for (const FileNote& note : testing::midiFileNotes(path("long.mid"))) {
        if (note.on) {
            ++ons;
            lastOn = note.tick;
        } else {
            ++offs;
        }
    }
    EXPECT_EQ(ons, notesOfChords) << "every chord's notes";
    // As many offs as ons: no note is left sounding at the end of the file.
    EXPECT_EQ(offs, notesOfChords);
    // Bars count from 0, so the last of 1,024 starts at 1023 x 200 = tick 204,600.
    EXPECT_EQ(lastOn, 1023U * 200U) << "the last chord on its bar";
}

TEST_F(ProgressionCommand, PlaysLiveAsPlayDoes)
{
    const auto result = run({"--tempo", "120", "--style", "arpeggio", "--play", "C | G"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    std::vector<HeardNote> ons;
    // Only the ons are kept, so the indexes below count struck notes.
    for (const HeardNote& heard : notes())
        if (heard.on)
            ons.push_back(heard);
    // Four notes for each of the two chords; this must hold before ons[4] is read.
    ASSERT_EQ(ons.size(), 8u);
    // Ticks are compared as distances from the first note, so the moment at which playing began
    // does not matter.
    EXPECT_EQ(ons[1].tick - ons[0].tick, 20u);
    // The fifth on is the first note of G, one bar of 4 x 50 ticks after the first note of C.
    EXPECT_EQ(ons[4].tick - ons[0].tick, 200u);
}

} // namespace
} // namespace tonvista::cli
