// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include <QList>

#include <gtest/gtest.h>

#include <cstdint>

namespace tonvista::cli {
namespace {

using testing::runInProcess;

// Runs the render command in-process and checks the stream events it prints, one per line: ticks
// since the previous event, a second number that is 0 throughout, and the MIDI message as a
// hexadecimal word. The word's lowest byte is the status, followed by the two data bytes, so
// 0x007F3C90 is note on, key 60, velocity 127. Successful text runs go through renderLines; raw
// output, long pieces and refusals look at the result directly. Many checks find an event by its
// index: 15 lines of set-up, then the program change at 15, and the first note on at 16.
QList<QByteArray> renderLines(const QStringList& arguments, const QByteArray& input = {})
{
    const auto result = runInProcess(QStringList{"render"} + arguments, input);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_TRUE(result.out.endsWith('\n'));
    // Without the last newline, split gives exactly one item per event. Empty output would still
    // give one empty item, not an empty list.
    return result.out.trimmed().split('\n');
}

const QList<QByteArray> kDefaultSetUp{
    "0 0 0x400079B0", "0 0 0x000079B9", "0 0 0x000064B0", "0 0 0x000065B0", "0 0 0x000C06B0",
    "0 0 0x007F64B0", "0 0 0x007F65B0", "0 0 0x00400AB0", "0 0 0x00400AB9", "0 0 0x000001B0",
    "0 0 0x007F07B0", "0 0 0x007F07B9", "0 0 0x000040B0", "0 0 0x00005BB0", "0 0 0x00005DB0",
};

TEST(RenderCommand, PrintsOneLinePerStreamEvent)
{
    // The note off is a note on with velocity 0, 50 ticks after the note on.
    const QList<QByteArray> note{"0 0 0x000000C0", "0 0 0x007F3C90", "50 0 0x00003C90"};
    EXPECT_EQ(renderLines({"N60"}), kDefaultSetUp + note);
    EXPECT_EQ(renderLines({"--note", "60"}), kDefaultSetUp + note);
    // PlayNote limits the number and plays a percussion member's drum key.
    EXPECT_EQ(renderLines({"--note", "-2147483648", "--duration", "4294967295"}).mid(15),
              (QList<QByteArray>{"0 0 0x000000C0", "0 0 0x007F0090", "4294967295 0 0x00000090"}));
    // Note 200 leaves no trace: instrument 128 plays its own key 35 (0x23), on channel 9 counted
    // from 0, while the program change stops at 127.
    EXPECT_EQ(renderLines({"--note=200", "--instrument", "128"}).mid(15),
              (QList<QByteArray>{"0 0 0x00007FC9", "0 0 0x007F2399", "50 0 0x00002399"}));
}

TEST(RenderCommand, WritesEveryPropertyThroughItsWriter)
{
    struct Case {
        QStringList options;
        int line;
        const char* text;
    };
    // Percentages become 0 to 127 and are cut off, not rounded: 50 gives 63 (0x3F). Pan runs from
    // 1 to 127 around 64, so -50 gives 33 (0x21). Sustain is on for any number but zero, even one
    // far too long for an integer. Channels count from 1 and are limited to 16, so 17 ends up in
    // 0xBF.
    const Case cases[] = {
        {{"--volume", "150"}, 10, "0 0 0x007F07B0"},
        {{"--volume=50"}, 11, "0 0 0x003F07B9"},
        {{"--volume", "-2147483648"}, 10, "0 0 0x000007B0"},
        {{"--pan", "-100"}, 7, "0 0 0x00010AB0"},
        {{"--pan=-100"}, 8, "0 0 0x00010AB9"},
        {{"--pan", "-50"}, 7, "0 0 0x00210AB0"},
        {{"--pan", "2147483647"}, 7, "0 0 0x007F0AB0"},
        {{"--reverb", "100"}, 13, "0 0 0x007F5BB0"},
        {{"--chorus", "50"}, 14, "0 0 0x003F5DB0"},
        {{"--modulation", "101"}, 9, "0 0 0x007F01B0"},
        {{"--sustain", "1"}, 12, "0 0 0x007F40B0"},
        {{"--sustain", "-99999999999999999999999"}, 12, "0 0 0x007F40B0"},
        {{"--sustain", "000"}, 12, "0 0 0x000040B0"},
        {{"--instrument", "24"}, 15, "0 0 0x000018C0"},
        // A percussion member: Instrument's program is limited to 127, the
        // note plays the member's drum key on channel 9.
        {{"--instrument", "9999"}, 15, "0 0 0x00007FC0"},
        {{"--instrument", "9999"}, 16, "0 0 0x007F5199"},
        {{"--channel", "17"}, 0, "0 0 0x400079BF"},
        {{"--channel", "0"}, 0, "0 0 0x400079B0"},
        {{"--channel", "10"}, 16, "0 0 0x007F3C99"},
        {{"--duration", "0"}, 17, "0 0 0x00003C90"},
        {{"--octave", "7"}, 16, "0 0 0x007F3C90"}, // a raw key ignores the octave
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QList<QByteArray> lines = renderLines(c.options + QStringList{"N60"});
        // Stops before the index is used, as reading past the end of a QList is undefined.
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.text);
    }
}

TEST(RenderCommand, BendsAChordButNoMelody)
{
    const QStringList bend{"--pitchbend", "120", "--pbdelay", "0", "--pbduration", "100"};
    // A chord of 50 ticks: 50 bend events before the first note off.
    EXPECT_EQ(renderLines(bend + QStringList{"C4,E4"}).size(), 15 + 1 + 2 + 50 + 2);
    // Two notes in turn, each with its on and off, and no bend event at all, although the options
    // ask for one.
    EXPECT_EQ(renderLines(bend + QStringList{"C4,20;E4"}).size(), 15 + 1 + 4);
    EXPECT_EQ(renderLines(bend + QStringList{"--note", "60"}).size(), 15 + 1 + 2 + 50);
    EXPECT_EQ(renderLines(bend + QStringList{"--", "C4,E4"})[18], "1 0 0x004123E0");
}

TEST(RenderCommand, RawWritesExactlyTheEventBuffer)
{
    const auto raw = runInProcess({"render", "--raw", "C4"});
    EXPECT_EQ(raw.code, 0);
    // 18 events (15 + 1 + 2) of three 32-bit words each.
    ASSERT_EQ(raw.out.size(), 18 * 12);
    const QList<QByteArray> lines = renderLines({"C4"});
    for (int i = 0; i < 18; ++i) {
        const QByteArray event = raw.out.mid(i * 12, 12);
        // Puts a little-endian word together byte by byte, so the test does not depend on the
        // host's byte order. The cast is needed where char is signed: 0xB0 would otherwise fill
        // the upper bits with ones.
        const auto word = [&event](int at) {
            std::uint32_t value = 0;
            for (int b = 3; b >= 0; --b)
                value = value << 8 | static_cast<std::uint8_t>(event[at + b]);
            return value;
        };
        const QByteArray line = QByteArray::number(word(0)) + ' ' + QByteArray::number(word(4)) + " 0x"
                                + QByteArray::number(word(8), 16).toUpper().rightJustified(8, '0');
        EXPECT_EQ(line, lines[i]) << i;
    }
    // The buffer's limit: 5,461 events, 65,532 bytes.
    QByteArray longPiece;
    // 4000 notes would take 16 + 8000 events, well over the limit. One event more than 5,461 would
    // make 65,544 bytes, too many for a 16-bit length.
    for (int i = 0; i < 4000; ++i)
        longPiece += "1;N60,";
    const auto full = runInProcess({"render", "--raw", "-"}, longPiece);
    EXPECT_EQ(full.code, 0);
    EXPECT_EQ(full.out.size(), 65532);
}

// A piece beyond one stream buffer renders what one live request plays, and says so once on
// standard error; a piece that fits one says nothing.
TEST(RenderCommand, SaysWhenItsOutputIsTheFirstBufferOfALongPiece)
{
    const auto piece = [](int notes) {
        QByteArray text;
        for (int i = 0; i < notes; ++i)
            text += "1;N60,";
        return text;
    };
    struct Case {
        int notes;
        bool cut;
    } const cases[] = {{2722, false}, {2723, true}, {20'000, true}};
    // The first two cases lie on either side of the limit: 2722 notes make 16 + 5444 = 5460
    // events, which fit, and 2723 make 5462, one too many. A cut piece still exits with 0; only
    // the message tells it apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        for (const QStringList& options : {QStringList{}, QStringList{"--raw"}}) {
            const auto result = runInProcess(QStringList{"render"} + options + QStringList{"-"}, piece(c.notes));
            EXPECT_EQ(result.code, 0);
            const qsizetype events = options.isEmpty() ? result.out.count('\n') : result.out.size() / 12;
            EXPECT_EQ(events, c.cut ? 5461 : 15 + 1 + 2 * c.notes);
            EXPECT_EQ(result.err,
                      c.cut ? "tonvista-cli: the piece is longer than one stream buffer: this output is its first "
                              "5461 events (play, --mid and --wav take it whole)\n"
                            : "");
        }
    }
}

TEST(RenderCommand, PrintsNothingWithoutEvents)
{
    // Each text is accepted as an argument, even the empty one, so the result is code 1 and not
    // the 2 of bad usage.
    for (const char* text : {"", " ", "H4,XYZ", "20", ",\t,C4"}) {
        const auto result = runInProcess({"render", text});
        EXPECT_EQ(result.code, 1) << text;
        EXPECT_TRUE(result.out.isEmpty()) << text;
        EXPECT_EQ(result.err, "tonvista-cli: the play string gives no events\n");
    }
    EXPECT_EQ(runInProcess({"render", "--raw", "-"}, "\t\n").code, 1);
}

TEST(RenderCommand, RefusesBadUsage)
{
    // A note and a play string exclude each other in either order, also when the string is to come
    // from standard input. 2147483648 is one more than an int holds and is refused, not limited
    // like the numbers within range.
    const QStringList cases[] = {
        {"render"},
        {"render", "--raw"},
        {"render", "--note", "60", "C4"},
        {"render", "C4", "--note=60"},
        {"render", "--note", "60", "-"},
        {"render", "--note", "sixty"},
        {"render", "--note", "2147483648"},
        {"render", "--channel", "ten", "C4"},
        {"render", "C4", "E4"},
    };
    for (const QStringList& arguments : cases) {
        const auto result = runInProcess(arguments);
        EXPECT_EQ(result.code, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("tonvista-cli: ")) << result.err.toStdString();
    }
}

} // namespace
} // namespace tonvista::cli
