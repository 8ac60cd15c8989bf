// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tonvista-cli play and devices, in-process on the virtual-time device.
#include "virtualmidicommand.h"

#include "midigen/stream/files/standardmidifile.h"
#include "midigen/tmidigen.h"
#include "tests/support/playbackfixture.h"
#include "tests/support/virtualmidioutputs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

namespace tonvista::cli {
namespace {

using midigen::testing::HeardNote;
using testing::runInProcess;

// The virtual outputs in m_system, the notes heard and the folder behind path() come from the base
// class.
class PlayCommand : public testing::VirtualMidiCommandTest {
protected:
    testing::CliResult play(const QStringList& arguments, const QByteArray& input = {})
    {
        // `input` stands for standard input and matters when the arguments name "-" as the piece.
        return runCommand(QStringLiteral("play"), arguments, input);
    }
};

TEST_F(PlayCommand, PlaysAndReturnsOnceTheStreamHasClosed)
{
    // C4 is key 48 and starts at tick 0. The 20 puts E4, key 52, at tick 20, and each note lasts
    // 50 ticks, so they end at 50 and 70 and overlap for 30 ticks.
    const auto result = play({"C4,20;E4"});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_EQ(notes(), (std::vector<HeardNote>{{0, 0, 48, true}, {20, 0, 52, true}, {50, 0, 48, false},
                                               {70, 0, 52, false}}));
    // Looked at right after the command returns: a stream still open here would mean that it had
    // not waited for the end.
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_FALSE(m_system.isBusy());

    // Messages pile up from one run to the next, so they are cleared before the notes of another
    // run are counted.
    m_system.clearMessages();
    EXPECT_EQ(play({"--note", "60", "--duration", "10", "--loops", "3"}).code, 0);
    const std::vector<HeardNote> heard = notes();
    ASSERT_EQ(heard.size(), 6U) << "three passes";
    // The passes start at ticks 0, 10 and 20 and the last note ends at 30. Each pass gives a note
    // on and a note off, hence the six.
    EXPECT_EQ(heard.back().tick - heard.front().tick, 30U);

    m_system.clearMessages();
    EXPECT_EQ(play({"-"}, "G4").code, 0);
    ASSERT_EQ(notes().size(), 2U);
    EXPECT_EQ(notes().front().key, 55);
}

TEST_F(PlayCommand, ChoosesTheDeviceByNumberOrName)
{
    // No option at all means -1, the synthesizer. A device can be given by number or by name, with
    // the value as the next argument or after an equals sign.
    struct Case {
        QStringList options;
        int device;
    } const cases[] = {
        {{}, -1},
        {{"--device", "-1"}, -1},
        {{"--device=1"}, 1},
        {{"--device", "0"}, 0},
        {{"--device", "Virtual port 1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        m_system.clearMessages();
        const auto result = play(c.options + QStringList{"C4"});
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        // Without a message the loop below would check nothing and the case would pass.
        ASSERT_FALSE(m_system.messages().empty());
        for (const midigen::RecordedMessage& message : m_system.messages())
            EXPECT_EQ(message.deviceId, c.device);
    }
}

TEST_F(PlayCommand, RefusesAnUnknownDeviceListingTheDevices)
{
    // With two ports the accepted numbers run from -1 to 1, so 2 and -2 lie just outside. A name
    // has to match whole and in case: neither "Virtual port" nor "virtual port 1" finds port 1.
    for (const char* device : {"2", "-2", "Virtual port", "virtual port 1", ""}) {
        SCOPED_TRACE(device);
        const auto result = play({"--device", device, "C4"});
        EXPECT_EQ(result.code, 2);
        EXPECT_EQ(result.err, QByteArray("tonvista-cli: there is no MIDI output device \"") + device
                                  + "\"; accepted: -1 (Virtual synthesizer), 0 (Virtual port 0), 1 (Virtual port 1)\n");
        EXPECT_TRUE(m_system.messages().empty());
    }
}

TEST_F(PlayCommand, SaysWhyNothingPlayed)
{
    // H4 yields no event, yet the command line is well formed, so the code is 1 and not the 2 of
    // bad usage.
    auto result = play({"H4,20"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "tonvista-cli: the play string gives no events\n");

    m_system.faults().probeFails = true;
    result = play({"C4"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "tonvista-cli: the virtual MIDI device has been told to fail\n");

    // The faults are reset first, or the failing probe would end the run before the restart fault
    // could show.
    m_system.faults() = {};
    m_system.faults().restartFails = true;
    result = play({"--device", "1", "C4"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "tonvista-cli: the MIDI output device 1 could not play the stream\n");
    // A stream that failed to start has to be closed again as well.
    EXPECT_EQ(m_system.openStreamCount(), 0);
    EXPECT_TRUE(notes().empty());
}

TEST_F(PlayCommand, RefusesBadUsage)
{
    // Some cases lack a piece or give two, some leave a value out. An endless --wav is refused,
    // also beside --mid, although --mid alone takes --loops 0. --device is refused together with a
    // file, whether or not the device exists.
    const QStringList cases[] = {
        {},
        {"--note", "60", "C4"},
        {"--wav", "", "C4"},
        {"--mid=", "C4"},
        {"--wav", "endless.wav", "--loops", "0", "C4"},
        {"--wav", "endless.wav", "--mid", "endless.mid", "--loops", "0", "C4"},
        {"--device"},
        {"C4", "E4"},
        {"--device", "nosuch", "--wav", path("piece.wav"), "C4"},
        {"--device", "0", "--mid", path("piece.mid"), "C4"},
        {"--device=-1", "--wav", path("piece.wav"), "--mid", path("piece.mid"), "C4"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto result = play(arguments);
        EXPECT_EQ(result.code, 2);
        EXPECT_TRUE(result.err.startsWith("tonvista-cli: ")) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1);
    }
    // Checked once after the loop, since messages and files of any case would still be there.
    EXPECT_TRUE(m_system.messages().empty());
    EXPECT_TRUE(QDir(m_directory.path()).isEmpty()) << "no file written";
}

TEST_F(PlayCommand, WritesTheMidiFileOfOnePassInsteadOfPlaying)
{
    // The raw rendering of the same piece with the same options is the reference from which the
    // expected file is built.
    const auto raw = runInProcess({"render", "--raw", "--loops", "0", "--pan", "-40", "C4,20;E4"});
    ASSERT_EQ(raw.code, 0);
    // --loops 0 asks for endless playing, but the file holds a single pass, so the command ends.
    const auto result = play({"--mid", path("piece.mid"), "--loops", "0", "--pan", "-40", "C4,20;E4"});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    QFile file(path("piece.mid"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::vector<std::uint8_t> expected = midigen::standardMidiFile(
        {reinterpret_cast<const std::uint8_t*>(raw.out.constData()), static_cast<std::size_t>(raw.out.size())});
    // QByteArray holds char, which may be signed. Converting each element to uint8_t keeps the
    // byte, so the two compare like with like.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
    EXPECT_TRUE(m_system.messages().empty()) << "nothing played live";
}

TEST_F(PlayCommand, WritesNoFileForAPieceWithoutEvents)
{
    for (const QStringList& files : {QStringList{"--mid", path("none.mid")}, QStringList{"--wav", path("none.wav")}}) {
        SCOPED_TRACE(files.join(' ').toStdString());
        const auto result = play(files + QStringList{"H4"});
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err, "tonvista-cli: the play string gives no events\n");
    }
    // Not even an empty file may be left behind.
    EXPECT_TRUE(QDir(m_directory.path()).isEmpty());
}

TEST_F(PlayCommand, WritesNoFileForAPieceWithoutNotes)
{
    // Instrument changes make events, but nothing sounds.
    for (const QStringList& files : {QStringList{"--mid", path("silent.mid")}, QStringList{"--wav", path("silent.wav")},
                                     QStringList{"--mid", path("silent.mid"), "--wav", path("silent.wav")}}) {
        SCOPED_TRACE(files.join(' ').toStdString());
        const auto result = play(files + QStringList{"I24,I30"});
        EXPECT_EQ(result.code, 1);
        // This differs from the message for H4, which gives no events at all: here there are
        // events, and it is the lack of notes that stops the file.
        EXPECT_EQ(result.err, "tonvista-cli: the play string gives no notes, so no file is written\n");
    }
    EXPECT_TRUE(QDir(m_directory.path()).isEmpty());
    EXPECT_TRUE(m_system.messages().empty()) << "nothing played live";
}

TEST_F(PlayCommand, SaysWhyAFileCannotBeWritten)
{
    // The folder "missing" is never made, so the file cannot be created in it.
    const QString missing = path("missing/piece.mid");
    const auto result = play({"--mid", missing, "C4"});
    EXPECT_EQ(result.code, 1);
    // Only the start is compared, as the reason that follows is not fixed by this test. The
    // newline count still holds the message to one line.
    EXPECT_TRUE(result.err.startsWith(("tonvista-cli: cannot write " + missing).toUtf8())) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1);
}

// kNotes notes, one a tick, each two ticks long, through two octaves and again: 40,000 events and
// more, far beyond the 5,461 of one stream buffer.
constexpr int kNotes = 20'000;

QByteArray longPiece()
{
    // Index 0 adds "1;N48;2," and index 24 the highest key, 72, after which index 25 is back at
    // 48. A key returns only after 25 ticks and sounds for two, so it is never struck while it
    // still sounds.
    QByteArray text;
    for (int index = 0; index < kNotes; ++index)
        text += "1;N" + QByteArray::number(48 + index % 25) + ";2,";
    return text;
}

using testing::FileNote;

// Every note of longPiece(), in order of time, key and kind.
std::vector<FileNote> longPieceNotes()
{
    std::vector<FileNote> notes;
    for (int index = 0; index < kNotes; ++index) {
        const auto tick = static_cast<std::uint64_t>(index);
        notes.push_back({tick, 48 + index % 25, true});
        notes.push_back({tick + 2, 48 + index % 25, false});
    }
    // The pairs are pushed out of time order: the first note ends at tick 2, but the second,
    // pushed after it, starts at tick 1.
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Moves the notes so that the earliest is at tick 0. The piece steps one tick before its first
// note, while longPieceNotes() counts from 0, so both sides can be compared only after this shift.
std::vector<FileNote> fromFirstNote(std::vector<FileNote> notes)
{
    std::sort(notes.begin(), notes.end());
    // After sorting, the front has the smallest tick, so the unsigned subtraction cannot wrap. An
    // empty list has no front and comes back empty.
    const std::uint64_t first = notes.empty() ? 0 : notes.front().tick;
    for (FileNote& note : notes)
        note.tick -= first;
    return notes;
}

TEST_F(PlayCommand, WritesAndPlaysAPieceLongerThanOneBufferWhole)
{
    const auto written = play({"--mid", path("long.mid"), "-"}, longPiece());
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    EXPECT_TRUE(written.err.isEmpty());
    EXPECT_EQ(fromFirstNote(testing::midiFileNotes(path("long.mid"))), longPieceNotes())
        << "every note of the piece in the file, at its tick";

    // Nothing needs clearing before this run, because writing a file plays nothing live.
    const auto played = play({"-"}, longPiece());
    ASSERT_EQ(played.code, 0) << played.err.toStdString();
    // Reduced to tick, key and kind, the fields that notes read from a file have too, so one
    // expected list serves both runs.
    std::vector<FileNote> heard;
    for (const HeardNote& note : notes())
        heard.push_back({note.tick, note.key, note.on});
    EXPECT_EQ(fromFirstNote(heard), longPieceNotes()) << "every note played live, at its tick";
    EXPECT_EQ(m_system.openStreamCount(), 0);
    // A note off lost where one buffer gives way to the next would leave its key sounding here.
    EXPECT_TRUE(m_system.soundingNotes().empty());
}

TEST_F(PlayCommand, DevicesListsTheSynthesizerFirst)
{
    auto result = runInProcess({"devices"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "-1\tVirtual synthesizer\n0\tVirtual port 0\n1\tVirtual port 1\n");
    EXPECT_TRUE(result.err.isEmpty());

    // With no ports left the synthesizer is still listed, since it does not count among the
    // numbered devices.
    m_system.setDeviceCount(0);
    EXPECT_EQ(runInProcess({"devices"}).out, "-1\tVirtual synthesizer\n");
    EXPECT_EQ(runInProcess({"devices", "extra"}).code, 2);
    EXPECT_TRUE(runInProcess({"devices", "--help"}).out.startsWith("Usage: tonvista-cli devices"));
}

// MIDI outputs that fail the test when anything asks them for anything.
class UntouchableMidiOutputs final : public midigen::MidiOutputs {
public:
    // The comma operator runs touched() first and then yields the value, which is there only
    // because the interface asks for one.
    int outputDeviceCount() override { return touched(), 0; }
    midigen::MidiStatus probe(int) override { return touched(), utils::Failure{midigen::MidiError::NotAvailable}; }
    utils::Result<std::unique_ptr<midigen::MidiStreamOutput>, midigen::MidiError> openOutput(int) override
    {
        return touched(), utils::Failure{midigen::MidiError::NotAvailable};
    }
    QString deviceName(int) override { return touched(), QString(); }
    utils::Status availability(int) override { return touched(), utils::Status(); }
    void startLoading() override { touched(); }
    bool isLoading() override { return touched(), false; }
    void waitUntilLoaded() override { touched(); }

private:
    // ADD_FAILURE records the failure without stopping the test, so the remaining commands still
    // run, and the trace in the loop below names the command that asked.
    static void touched() { ADD_FAILURE() << "the MIDI system was asked"; }
};

TEST(ComputingCommands, NeverAskTheMidiOutputs)
{
    // Declared before `use` and therefore destroyed after it, so the outputs outlive the object
    // that refers to them.
    UntouchableMidiOutputs untouchable;
    const midigen::ScopedMidiOutputs use(untouchable);
    QTemporaryDir directory;
    // play belongs here only with --mid or --help, as both leave the devices alone.
    const QStringList commands[] = {
        {"chord", "C", "maj"},
        {"parse", "C4,E4"},
        {"render", "--note", "60"},
        {"play", "--mid", directory.filePath(QStringLiteral("a.mid")), "C4,E4"},
        {"play", "--help"},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // Code 0 shows that the command did its work. One that gave up early would not have asked
        // the outputs either.
        EXPECT_EQ(runInProcess(arguments).code, 0);
    }
}

} // namespace
} // namespace tonvista::cli
