// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tonvista::cli {
namespace {

using testing::runInProcess;

// Runs the parse command in-process with varied argument lists and compares exit code, standard
// output and standard error with fixed expectations. The first two tests pin the printed text
// exactly; the tests of options and input sources go through parseJson, which turns the output
// back into an object, and often through firstEvent. Here C4 becomes key 4 x 12 = 48 and E4
// becomes 52, both released at tick 50, and the instrument change is expected ahead of C4 although
// it is written after it.
TEST(ParseCommand, PrintsChordAndEventsOnOneLine)
{
    const auto result = runInProcess({"parse", "C4,I24,E4"});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_EQ(result.out.toStdString(),
              R"({"chord": true, "events": [{"time": 0, "kind": 6, "value": 24, "channel": 0}, )"
              R"({"time": 0, "kind": 8, "value": 48, "channel": 0}, )"
              R"({"time": 0, "kind": 8, "value": 52, "channel": 0}, )"
              R"({"time": 50, "kind": 9, "value": 48, "channel": 0}, )"
              R"({"time": 50, "kind": 9, "value": 52, "channel": 0}]})"
              "\n");
}

TEST(ParseCommand, PrintsTheEmptyListWithItsChordFlagAndSaysSo)
{
    struct Case {
        QStringList arguments;
        const char* out;
    };
    // H4 names no note and is dropped, yet the chord flag stays true; blank text, or a number with
    // a semicolon as in "20;H4", gives false. For parse an empty list is a success with a notice
    // on standard error, whereas play ends with 1.
    const Case cases[] = {
        {{"parse", ""}, "{\"chord\": false, \"events\": []}\n"},
        {{"parse", "   "}, "{\"chord\": false, \"events\": []}\n"},
        {{"parse", "H4"}, "{\"chord\": true, \"events\": []}\n"},
        {{"parse", "20;H4"}, "{\"chord\": false, \"events\": []}\n"},
    };
    for (const Case& c : cases) {
        const auto result = runInProcess(c.arguments);
        EXPECT_EQ(result.code, 0) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.out.toStdString(), c.out);
        EXPECT_EQ(result.err.toStdString(), "tonvista-cli: the play string gives no events\n");
    }
    // An instrument change is an event: nothing to tell.
    EXPECT_TRUE(runInProcess({"parse", "I24"}).err.isEmpty());
}

// A wrong exit code is recorded but does not stop the caller. Output that is not JSON becomes an
// empty object, and the caller's checks then run on that.
QJsonObject parseJson(const QStringList& arguments, const QByteArray& input = {})
{
    const auto result = runInProcess(QStringList{"parse"} + arguments, input);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    return QJsonDocument::fromJson(result.out).object();
}

// Picks by position, not by kind: with --instrument 175 it finds the value 174, not the note 48.
// Without events it gives an empty object, whose numbers read as 0.
QJsonObject firstEvent(const QJsonObject& parsed) { return parsed["events"].toArray().first().toObject(); }

TEST(ParseCommand, ReadsThePropertiesItUses)
{
    // Octave and Duration start the piece; Instrument and Channel choose
    // the channel, as the component's writers store them.
    QJsonObject parsed = parseJson({"--octave", "6", "--duration=7", "C"});
    // C has no octave of its own, so --octave supplies it: 6 x 12 = 72. The last event is the
    // release, at the tick --duration sets.
    EXPECT_EQ(firstEvent(parsed)["value"].toInt(), 72);
    EXPECT_EQ(parsed["events"].toArray().last().toObject()["time"].toInt(), 7);
    // Octaves outside 0 to 10 are moved to the nearer end, not refused: 11 gives 10 x 12 = 120,
    // and -1 gives 0.
    EXPECT_EQ(firstEvent(parseJson({"--octave", "11", "C"}))["value"].toInt(), 120);
    EXPECT_EQ(firstEvent(parseJson({"--octave=-1", "C"}))["value"].toInt(), 0);
    // The option counts channels from 1 and the events count from 0, so 3 is printed as 2.
    // Out-of-range numbers are held at the ends: 17 gives 15 and 0 gives 0.
    EXPECT_EQ(firstEvent(parseJson({"C4", "--channel", "3"}))["channel"].toInt(), 2);
    EXPECT_EQ(firstEvent(parseJson({"--channel", "17", "C4"}))["channel"].toInt(), 15);
    EXPECT_EQ(firstEvent(parseJson({"--channel", "0", "C4"}))["channel"].toInt(), 0);
    // One less than this value does not fit in a 32-bit int, so subtracting before limiting would
    // overflow.
    EXPECT_EQ(firstEvent(parseJson({"--channel=-2147483648", "C4"}))["channel"].toInt(), 0);
    parsed = parseJson({"--instrument", "175", "C4"});
    EXPECT_EQ(firstEvent(parsed)["value"].toInt(), 174);
    EXPECT_EQ(firstEvent(parsed)["channel"].toInt(), 9);
    EXPECT_EQ(firstEvent(parseJson({"--instrument", "-5", "C4"}))["channel"].toInt(), 0);
    // The largest unsigned 32-bit duration must come through unchanged. It is read as a double
    // because toInt gives 0 for a number beyond int.
    parsed = parseJson({"--duration", "4294967295", "C4"});
    EXPECT_EQ(parsed["events"].toArray().last().toObject()["time"].toDouble(), 4294967295.0);
}

TEST(ParseCommand, ReadsThePlayStringFromStandardInputOrAfterTheOptions)
{
    // All of standard input, line breaks and all: the parse stops at the
    // empty second line's item.
    QJsonObject parsed = parseJson({"-"}, "C4,E4,\n,G4");
    EXPECT_EQ(parsed["events"].toArray().size(), 4);
    QByteArray longPiece;
    for (int i = 0; i < 20000; ++i)
        longPiece += "10;N60,";
    // The lone "-" still means standard input after "--". With a strike and a release per note,
    // 20000 notes make 40000 events, so input cut short would show in the count.
    parsed = parseJson({"--", "-"}, longPiece);
    EXPECT_EQ(parsed["events"].toArray().size(), 40000);
    // After "--" a play string may begin with "-" (here an unknown name).
    parsed = parseJson({"--", "-C4"});
    EXPECT_TRUE(parsed["chord"].toBool());
    EXPECT_TRUE(parsed["events"].toArray().isEmpty());
}

TEST(ParseCommand, RefusesBadUsage)
{
    // Numbers must be whole and fit their option: 2147483648 is one too many for --volume,
    // 4294967296 one too many for --loops, and --duration takes no negative. A leading space or an
    // empty value is refused as well. "-C4" is read as an option because no "--" precedes it, and
    // --note belongs to play, not to parse.
    const QStringList cases[] = {
        {"parse"},
        {"parse", "C4", "E4"},
        {"parse", "--note", "60"},
        {"parse", "-C4"},
        {"parse", "--volume", "loud", "C4"},
        {"parse", "--volume", "2147483648", "C4"},
        {"parse", "--pan", "1.5", "C4"},
        {"parse", "--duration", "-1", "C4"},
        {"parse", "--loops", "4294967296", "C4"},
        {"parse", "--sustain", "yes", "C4"},
        {"parse", "--octave", " 4", "C4"},
        {"parse", "--octave", "", "C4"},
    };
    for (const QStringList& arguments : cases) {
        const auto result = runInProcess(arguments);
        EXPECT_EQ(result.code, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("tonvista-cli: ")) << result.err.toStdString();
        // A refusal is exactly one line, and standard output stays empty so that a script cannot
        // take it for a result.
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    }
    const auto result = runInProcess({"parse", "--volume", "loud", "C4"});
    EXPECT_EQ(result.err.toStdString(),
              "tonvista-cli: --volume takes a whole number from -2147483648 to 2147483647, not "
              "\"loud\"\n");
}

TEST(ParseCommand, ExplainsItselfOnHelp)
{
    const auto result = runInProcess({"parse", "--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.out.startsWith("Usage: tonvista-cli parse [PROPS] PLAYSTRING\n"));
    for (const char* option : {"--volume", "--pan", "--reverb", "--chorus", "--sustain", "--modulation",
                               "--pitchbend", "--pbdelay", "--pbduration", "--duration", "--octave",
                               "--instrument", "--channel", "--loops"})
        EXPECT_TRUE(result.out.contains(option)) << option;
}

} // namespace
} // namespace tonvista::cli
