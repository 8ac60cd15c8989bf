// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/tmidigen.h"
#include "noteevents.h"

#include <QMetaProperty>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace tonvista::midigen {
namespace {

using testing::off;
using testing::on;
using testing::program;

// Exercises the component through its public members without playing anything. The first tests
// write properties directly, as a whole set and by name through Qt, and check how values are
// limited; MessageRecorder catches the message that a limited value causes in design mode only.
// The later tests follow a request: it takes the channel property over as the current channel,
// builds or parses note records, and renders them into the component's own event buffer.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Collects the range messages while it lives.
class MessageRecorder {
public:
    // Installs a hook that is shared by all components and keeps the one it replaces. The hook
    // holds this object's address, so the recorder must stay where it is until the destructor has
    // put the old hook back.
    MessageRecorder()
        : m_previous(TMidiGen::setMessageHook([this](const QString& caption, const QString& text) {
              m_messages.push_back({caption, text});
          }))
    {
    }
    // Recorders that overlap must end in the reverse order of their creation, or an older hook
    // would be put back too early.
    ~MessageRecorder() { TMidiGen::setMessageHook(std::move(m_previous)); }
    // A copy would put the previous hook back a second time, and the installed hook would still
    // write into the first object.
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    [[nodiscard]] const std::vector<std::pair<QString, QString>>& messages() const { return m_messages; }

private:
    // Declared before m_previous, so the list already exists when that member's initialiser
    // installs the hook that fills it.
    std::vector<std::pair<QString, QString>> m_messages;
    TMidiGen::MessageHook m_previous;
};

TEST(TMidiGen, StartsWithTheDefaults)
{
    const TMidiGen midiGen;
    EXPECT_EQ(midiGen.Volume(), 100);
    EXPECT_EQ(midiGen.Pan(), 0);
    EXPECT_EQ(midiGen.Reverb(), 0);
    EXPECT_EQ(midiGen.Chorus(), 0);
    EXPECT_FALSE(midiGen.Sustain());
    EXPECT_EQ(midiGen.Modulation(), 0);
    EXPECT_EQ(midiGen.PitchBend(), 0);
    EXPECT_EQ(midiGen.PBDelay(), 0);
    EXPECT_EQ(midiGen.PBDuration(), 100);
    EXPECT_EQ(midiGen.Duration(), 50u);
    EXPECT_EQ(midiGen.Note(), mgC);
    EXPECT_EQ(midiGen.Octave(), 4);
    EXPECT_EQ(midiGen.Instrument(), mgAcousticGrandPiano);
    EXPECT_EQ(midiGen.Channel(), mgCh01);
    EXPECT_EQ(midiGen.Loops(), 1u);
    EXPECT_FALSE(midiGen.IsPlaying());
    EXPECT_EQ(midiGen.deviceId(), -1);
    // Counted from 0, unlike the channel's name mgCh01.
    EXPECT_EQ(midiGen.currentChannel(), 0);
    EXPECT_FALSE(midiGen.designMode());
    EXPECT_EQ(midiGen.eventBufferLength(), 0u);
    EXPECT_EQ(midiGen.eventCount(), 0u);
    EXPECT_TRUE(midiGen.eventBuffer().empty());
    // Twelve keys for each octave plus the note: 4 * 12 + 0 for a C.
    EXPECT_EQ(midiGen.playNoteNumber(), 48);
}

TEST(TMidiGen, WritersLimitOrStore)
{
    struct Case {
        const char* property;
        std::function<void(TMidiGen&)> write;
        // Wide enough for both the negative limits and the largest 32-bit unsigned duration.
        std::int64_t stored;
    };
    using M = TMidiGen;
    const Case cases[] = {
        {"Volume", [](M& m) { m.setVolume(150); }, 100},
        {"Volume", [](M& m) { m.setVolume(-1); }, 0},
        {"Volume", [](M& m) { m.setVolume(37); }, 37},
        {"Pan", [](M& m) { m.setPan(-150); }, -100},
        {"Pan", [](M& m) { m.setPan(kMax); }, 100},
        {"Pan", [](M& m) { m.setPan(-37); }, -37},
        {"Reverb", [](M& m) { m.setReverb(101); }, 100},
        {"Chorus", [](M& m) { m.setChorus(kMin); }, 0},
        {"Modulation", [](M& m) { m.setModulation(100); }, 100},
        {"PitchBend", [](M& m) { m.setPitchBend(200); }, 120},
        {"PitchBend", [](M& m) { m.setPitchBend(-121); }, -120},
        {"PBDelay", [](M& m) { m.setPBDelay(101); }, 100},
        {"PBDuration", [](M& m) { m.setPBDuration(-1); }, 0},
        {"Octave", [](M& m) { m.setOctave(11); }, 10},
        {"Octave", [](M& m) { m.setOctave(-1); }, 0},
        {"Note", [](M& m) { m.setNote(mgB); }, 11},
        {"Note", [](M& m) { m.setNote(12); }, 11},
        {"Note", [](M& m) { m.setNote(-3); }, 0},
        {"Instrument", [](M& m) { m.setInstrument(175); }, 174},
        {"Instrument", [](M& m) { m.setInstrument(255); }, 174},
        {"Instrument", [](M& m) { m.setInstrument(-1); }, 0},
        {"Instrument", [](M& m) { m.setInstrument(mgTimpani); }, 47},
        {"Channel", [](M& m) { m.setChannel(16); }, 15},
        {"Channel", [](M& m) { m.setChannel(-1); }, 0},
        {"Channel", [](M& m) { m.setChannel(mgCh10); }, 9},
        // Stored unchanged, whatever the value.
        {"Duration", [](M& m) { m.setDuration(0); }, 0},
        {"Duration", [](M& m) { m.setDuration(4294967295u); }, 4294967295},
        {"Loops", [](M& m) { m.setLoops(0); }, 0},
        {"Loops", [](M& m) { m.setLoops(4294967295u); }, 4294967295},
        {"Sustain", [](M& m) { m.setSustain(true); }, 1},
    };
    // Lives through all cases, so a message from a single one of them would show at the end.
    const MessageRecorder recorder;
    for (const Case& c : cases) {
        // A new component for each case, so that no value is left over from the one before.
        TMidiGen midiGen;
        c.write(midiGen);
        const QVariant value = midiGen.property(c.property);
        // A misspelt name gives an invalid QVariant, which converts to 0 and would pass in the
        // cases that expect 0.
        ASSERT_TRUE(value.isValid()) << c.property;
        EXPECT_EQ(value.toLongLong(), c.stored) << c.property;
    }
    // At run time a value out of range is limited silently.
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TMidiGen, DesignModeShowsTheRangeMessageOnce)
{
    const MessageRecorder recorder;
    TMidiGen midiGen;
    midiGen.setDesignMode(true);
    midiGen.setVolume(101);
    EXPECT_EQ(midiGen.Volume(), 100);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].first, QStringLiteral("Error"));
    EXPECT_EQ(recorder.messages()[0].second, QStringLiteral("Value must be between 0 and 100"));

    midiGen.setPan(-150);
    midiGen.setVolume(100); // in range: nothing to say
    // Three writes so far but two messages, one for each value that was out of range.
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[1].second, QStringLiteral("Value must be between -100 and 100"));

    // PlayNote's note number is limited with its own bounds.
    EXPECT_EQ(midiGen.playNoteRecords(131), (std::vector{program(0, 0), on(0, 127), off(50, 127)}));
    ASSERT_EQ(recorder.messages().size(), 3u);
    EXPECT_EQ(recorder.messages()[2].second, QStringLiteral("Value must be between 0 and 127"));
}

TEST(TMidiGen, TakesAWholePropertySetThroughItsWriters)
{
    MidiGenProperties given;
    given.volume = 150;
    given.pan = -37;
    given.sustain = true;
    given.pitchBend = -500;
    given.duration = 4294967295u;
    given.octave = 11;
    given.channel = static_cast<TMGChannel>(200);
    given.loops = 0;
    TMidiGen midiGen;
    midiGen.setProperties(given);

    // Starts from the given set and changes only what must be limited. The negative pan, the
    // longest duration and the 0 loops are in order and have to come back unchanged.
    MidiGenProperties stored = given;
    stored.volume = 100;
    stored.pitchBend = -120;
    stored.octave = 10;
    stored.channel = mgCh16;
    EXPECT_EQ(midiGen.properties(), stored);
    // Limited values are in range by now, so writing them back must change nothing.
    midiGen.setProperties(midiGen.properties());
    EXPECT_EQ(midiGen.properties(), stored);
}

TEST(TMidiGen, PropertiesWorkThroughQtsObjectModel)
{
    TMidiGen midiGen;
    const QMetaObject* meta = midiGen.metaObject();
    const char* names[] = {"Volume", "Pan", "Reverb", "Chorus", "Sustain", "Modulation",
                           "PitchBend", "PBDelay", "PBDuration", "Duration", "Note", "Octave",
                           "Instrument", "Channel", "Loops", "IsPlaying"};
    for (const char* name : names) {
        const int index = meta->indexOfProperty(name);
        ASSERT_GE(index, 0) << name;
        const QMetaProperty property = meta->property(index);
        const bool readOnly = std::string_view(name) == "IsPlaying";
        EXPECT_EQ(property.isWritable(), !readOnly) << name;
        EXPECT_EQ(property.isResettable(), !readOnly) << name;
    }
    // setProperty reports success although the writer stores 100 instead of the 150 it was given.
    EXPECT_TRUE(midiGen.setProperty("Volume", 150));
    EXPECT_EQ(midiGen.Volume(), 100);
    EXPECT_TRUE(midiGen.setProperty("Instrument", QVariant::fromValue(mgOpenTriangle)));
    EXPECT_EQ(midiGen.Instrument(), mgOpenTriangle);
    // A plain number is converted to the enumeration; 7 is G.
    EXPECT_TRUE(midiGen.setProperty("Note", 7));
    EXPECT_EQ(midiGen.Note(), mgG);
    EXPECT_EQ(midiGen.property("Channel").toInt(), 0);
    EXPECT_FALSE(midiGen.setProperty("IsPlaying", true));

    // Reset brings back the declared default.
    midiGen.setPBDuration(3);
    midiGen.setOctave(9);
    for (const char* name : {"Volume", "Instrument", "Note", "PBDuration", "Octave"})
        meta->property(meta->indexOfProperty(name)).reset(&midiGen);
    // The names reset above are the properties this test wrote, so the whole set has to equal a
    // fresh one.
    EXPECT_EQ(midiGen.properties(), MidiGenProperties{});
}

TEST(TMidiGen, IsOwnedAndNamedAsAQObject)
{
    auto owner = std::make_unique<QObject>();
    // Held by a plain pointer because the parent deletes it; a smart pointer here would delete it
    // twice.
    auto* midiGen = new TMidiGen(owner.get());
    midiGen->setObjectName(QStringLiteral("MidiGen1"));
    EXPECT_EQ(midiGen->parent(), owner.get());
    EXPECT_EQ(owner->findChild<TMidiGen*>(QStringLiteral("MidiGen1")), midiGen);
    bool destroyed = false;
    QObject::connect(midiGen, &QObject::destroyed, [&destroyed] { destroyed = true; });
    owner.reset();
    EXPECT_TRUE(destroyed);
}

TEST(TMidiGen, ParsesWithItsPropertiesAndSortsTheWholeList)
{
    TMidiGen midiGen;
    midiGen.setOctave(5);
    midiGen.setDuration(10);
    midiGen.setChannel(mgCh03);
    EXPECT_EQ(midiGen.currentChannel(), 0); // until a request takes the channel
    midiGen.takeRequestChannel();
    EXPECT_EQ(midiGen.currentChannel(), 2);

    std::vector<NoteEvent> events{on(5, 1, 2), off(20, 1, 2)};
    // The new events are merged by time with the two already in the list. Octave 5 makes C key 60
    // and the duration of 10 ends it at tick 10. The program change comes before the note at tick
    // 0, though I3 stands after C in the string.
    EXPECT_TRUE(midiGen.ParsePlayString("C,I3", events));
    EXPECT_EQ(events, (std::vector{program(0, 3, 2), on(0, 60, 2), on(5, 1, 2), off(10, 60, 2),
                                   off(20, 1, 2)}));
}

TEST(TMidiGen, RendersIntoItsEventBuffer)
{
    TMidiGen midiGen;
    midiGen.setChannel(mgCh02);
    midiGen.setVolume(50);
    EXPECT_EQ(midiGen.currentChannel(), 0);
    midiGen.RenderEvents(true, std::vector{on(0, 60, 1), off(50, 60, 1)});
    // Rendering takes the channel property over by itself, with no call to takeRequestChannel().
    EXPECT_EQ(midiGen.currentChannel(), 1);
    EXPECT_EQ(midiGen.eventCount(), 18u);
    EXPECT_EQ(midiGen.eventBufferLength(), 216u);
    EXPECT_EQ(midiGen.eventBuffer().size(), 216u);
    // Index 10 is the volume: 50 percent gives 63, 0x3F, on channel 1.
    EXPECT_EQ(midiGen.streamBuffer().event(10), (StreamEvent{0, 0, 0x003F07B1}));

    // The builders append to the same buffer.
    midiGen.AddShortEvent(3, 1, kNoteOnKind, 0x7F40, false);
    // Needed for the next call, since a pitch bend of 0 adds no events.
    midiGen.setPitchBend(120);
    midiGen.AddPitchBend(10, 1);
    // 18 rendered events, the short event, and one bend event for each of the 10 ticks.
    EXPECT_EQ(midiGen.eventCount(), 18u + 1 + 10);
    EXPECT_EQ(midiGen.streamBuffer().event(18), (StreamEvent{3, 0, 0x007F4091}));
    EXPECT_EQ(midiGen.streamBuffer().event(19).status(), 0xE1);
}

TEST(TMidiGen, PlayNoteRecordsTakeTheChannelAndLimitTheNumber)
{
    TMidiGen midiGen;
    midiGen.setChannel(mgCh10);
    // On channel 10 the records start with the note itself, while on channel 1 below a program
    // change comes first.
    EXPECT_EQ(midiGen.playNoteRecords(-5), (std::vector{on(0, 0, 9), off(50, 0, 9)}));
    EXPECT_EQ(midiGen.currentChannel(), 9);
    midiGen.setChannel(mgCh01);
    midiGen.setNote(mgB);
    midiGen.setOctave(10);
    // Octave 10 and B give 10 * 12 + 11, which lies above the highest key. The number is handed
    // out as it is and cut to 127 only when the records are made.
    EXPECT_EQ(midiGen.playNoteNumber(), 131);
    EXPECT_EQ(midiGen.playNoteRecords(midiGen.playNoteNumber()),
              (std::vector{program(0, 0), on(0, 127), off(50, 127)}));
    EXPECT_EQ(midiGen.currentChannel(), 0);
}

} // namespace
} // namespace tonvista::midigen
