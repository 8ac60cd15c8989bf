// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/input/alsainputport.h"
#include "utils/reasontext.h"

#include <QFileInfo>

#include <alsa/asoundlib.h>
#include <poll.h>

#include <gtest/gtest.h>

#include "tests/support/seqdevicemodel.h"

#include <functional>
#include <memory>
#include <vector>

namespace tonvista::midigen {
namespace {

using Kind = MidiInputEvent::Kind;

// Checks how ALSA sequencer events become the port's own input events, first by translating
// hand-made events, then through a live input port. The builders start from a zeroed event and
// fill in what a case needs, and the translation test compares the results row by row. The live
// tests send from another sequencer client or from the model's keyboards and read back through
// readUntil. In the model's fixture the held notes build up during a test, so each step starts
// from the state the previous one left.
snd_seq_event_t sequencerEvent(snd_seq_event_type_t type)
{
    snd_seq_event_t event{};
    event.type = type;
    return event;
}

// Channel 16 and note 128 fit an unsigned char, so the casts pass these values just outside MIDI's
// range on unchanged for the translation to refuse.
snd_seq_event_t noteEvent(snd_seq_event_type_t type, int channel, int note, int velocity)
{
    snd_seq_event_t event = sequencerEvent(type);
    event.data.note.channel = static_cast<unsigned char>(channel);
    event.data.note.note = static_cast<unsigned char>(note);
    event.data.note.velocity = static_cast<unsigned char>(velocity);
    return event;
}

// ALSA's value field is a signed int, so 300 and -5 reach the translation as they are; it is the
// translation that has to clamp them to 127 and 0.
snd_seq_event_t controlEvent(int channel, unsigned int parameter, int value)
{
    snd_seq_event_t event = sequencerEvent(SND_SEQ_EVENT_CONTROLLER);
    event.data.control.channel = static_cast<unsigned char>(channel);
    event.data.control.param = parameter;
    event.data.control.value = value;
    return event;
}

// What the system announces of the port client:port.
snd_seq_event_t announced(snd_seq_event_type_t type, int client, int port)
{
    snd_seq_event_t event = sequencerEvent(type);
    event.source = {SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE};
    event.data.addr = {static_cast<unsigned char>(client), static_cast<unsigned char>(port)};
    return event;
}

// The system's word that client:port no longer sends to port 128:0.
snd_seq_event_t unsubscribed(int client, int port)
{
    snd_seq_event_t event = sequencerEvent(SND_SEQ_EVENT_PORT_UNSUBSCRIBED);
    event.source = {SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE};
    event.data.connect.sender = {static_cast<unsigned char>(client), static_cast<unsigned char>(port)};
    event.data.connect.dest = {128, 0};
    return event;
}

// Changes the client alone: a note keeps source port 0, which is why its row expects sourceOf(129,
// 0).
snd_seq_event_t fromClient(snd_seq_event_t event, int client)
{
    event.source.client = static_cast<unsigned char>(client);
    return event;
}

TEST(MidiInputTranslation, GivesTheHeldNotesWhatTheyNeedOfEachEvent)
{
    struct Case {
        const char* what;
        snd_seq_event_t event;
        std::optional<MidiInputEvent> translated;
    };
    // Numbers out of range are treated in two ways: a controller's value is clamped, while a
    // channel above 15 or a note or controller number above 127 drops the event. A client's exit
    // gives kAnyPort, not the port 0 that the announcement carries.
    const Case cases[] = {
        {"note on", noteEvent(SND_SEQ_EVENT_NOTEON, 3, 60, 100), MidiInputEvent{Kind::NoteOn, 3, 60, 100}},
        {"note on with velocity 0", noteEvent(SND_SEQ_EVENT_NOTEON, 0, 60, 0),
         MidiInputEvent{Kind::NoteOn, 0, 60, 0}},
        {"note off", noteEvent(SND_SEQ_EVENT_NOTEOFF, 15, 127, 64), MidiInputEvent{Kind::NoteOff, 15, 127, 64}},
        {"sustain pedal", controlEvent(2, 64, 127), MidiInputEvent{Kind::Controller, 2, 64, 127}},
        {"a value above MIDI's", controlEvent(0, 64, 300), MidiInputEvent{Kind::Controller, 0, 64, 127}},
        {"a negative value", controlEvent(0, 64, -5), MidiInputEvent{Kind::Controller, 0, 64, 0}},
        {"all notes off", controlEvent(9, 123, 0), MidiInputEvent{Kind::Controller, 9, 123, 0}},
        {"a system reset", sequencerEvent(SND_SEQ_EVENT_RESET), MidiInputEvent{Kind::Reset, 0, 0, 0}},
        {"a sender unsubscribed", unsubscribed(130, 2), MidiInputEvent{Kind::SourceGone, 0, 0, 0, sourceOf(130, 2)}},
        {"a sender's port left", announced(SND_SEQ_EVENT_PORT_EXIT, 130, 2),
         MidiInputEvent{Kind::SourceGone, 0, 0, 0, sourceOf(130, 2)}},
        {"a sender's client left", announced(SND_SEQ_EVENT_CLIENT_EXIT, 130, 0),
         MidiInputEvent{Kind::SourceGone, 0, 0, 0, sourceOf(130, kAnyPort)}},
        {"an exit not from the system", fromClient(announced(SND_SEQ_EVENT_PORT_EXIT, 130, 2), 129), std::nullopt},
        {"a note of a sender", fromClient(noteEvent(SND_SEQ_EVENT_NOTEON, 1, 60, 90), 129),
         MidiInputEvent{Kind::NoteOn, 1, 60, 90, sourceOf(129, 0)}},
        {"channel 16", noteEvent(SND_SEQ_EVENT_NOTEON, 16, 60, 100), std::nullopt},
        {"note 128", noteEvent(SND_SEQ_EVENT_NOTEOFF, 0, 128, 0), std::nullopt},
        {"controller 128", controlEvent(0, 128, 0), std::nullopt},
        {"a program change", sequencerEvent(SND_SEQ_EVENT_PGMCHANGE), std::nullopt},
        {"a clock", sequencerEvent(SND_SEQ_EVENT_CLOCK), std::nullopt},
        {"a subscription", sequencerEvent(SND_SEQ_EVENT_PORT_SUBSCRIBED), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(midiInputEventFor(c.event), c.translated);
    }
}

// Sends an event from `port` of `sequencer` to its subscribers at once.
void sendNow(snd_seq_t* sequencer, int port, snd_seq_event_t event)
{
    // The source client stays 0 here because the sequencer fills in the sender's own number; the
    // received events are expected to carry it.
    event.source.port = static_cast<unsigned char>(port);
    event.dest.client = SND_SEQ_ADDRESS_SUBSCRIBERS;
    event.dest.port = SND_SEQ_ADDRESS_UNKNOWN;
    // Events sent direct wait neither for a queue's tick nor in the library's output buffer, so no
    // drain has to follow.
    event.queue = SND_SEQ_QUEUE_DIRECT;
    ASSERT_GE(snd_seq_event_output_direct(sequencer, &event), 0);
}

// Hands the port's events to `take` until `done` says so; the poll's limit of 10 s only keeps a lost
// event from hanging the test.
void readUntil(AlsaInputPort& input, const std::function<bool()>& done,
               const std::function<void(const MidiInputEvent&)>& take = [](const MidiInputEvent&) {})
{
    std::vector<pollfd> descriptors;
    for (const int fd : input.pollDescriptors())
        descriptors.push_back({fd, POLLIN, 0});
    // A goal already met reads nothing. Pending events come before poll, since an event already
    // fetched from the kernel no longer makes a descriptor readable, and poll could then wait in
    // vain. A timeout or an error ends the loop as well, so callers check afterwards what they
    // got. The limit holds for each wait, not for the whole read.
    while (!done() && (input.hasPendingEvents() || poll(descriptors.data(), descriptors.size(), 10'000) > 0)) {
        for (const MidiInputEvent& event : input.readEvents())
            take(event);
    }
}

TEST(AlsaInputPort, ReceivesWhatAConnectedKeyboardPlays)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is absent)";
    const utils::Result<std::unique_ptr<AlsaInputPort>> opened = AlsaInputPort::open(QStringLiteral("Tonvista test"));
    ASSERT_TRUE(opened.ok()) << utils::reasonText(opened.reason()).toStdString();
    const std::unique_ptr<AlsaInputPort>& input = *opened;

    // The keyboard: a client of its own with a readable port.
    snd_seq_t* keyboard = nullptr;
    ASSERT_GE(snd_seq_open(&keyboard, "default", SND_SEQ_OPEN_OUTPUT, 0), 0);
    // Takes the handle after the open has succeeded, so a null handle is not closed, and closes it
    // on an early return too.
    const std::unique_ptr<snd_seq_t, int (*)(snd_seq_t*)> closer(keyboard, &snd_seq_close);
    // Both capabilities are needed for another client to subscribe to what this port sends.
    const int keys = snd_seq_create_simple_port(keyboard, "keys",
                                                SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC);
    ASSERT_GE(keys, 0);
    // Built by hand, because the listing leaves this process's ports out.
    const AlsaPort source{snd_seq_client_id(keyboard), keys, QStringLiteral("test:keys")};
    const utils::Status connected = input->connectFrom(source);
    ASSERT_TRUE(connected.ok()) << utils::reasonText(connected.reason()).toStdString();

    // This process's ports are never offered: not the input port as an output, nor the keyboard
    // made here as a source.
    for (const AlsaPort& port : listAlsaOutputPorts().valueOr({}))
        EXPECT_NE(port.client, input->client()) << port.name.toStdString();
    for (const AlsaPort& port : listAlsaInputSources().valueOr({}))
        EXPECT_NE(port.client, source.client) << port.name.toStdString();

    sendNow(keyboard, keys, noteEvent(SND_SEQ_EVENT_NOTEON, 0, 60, 100));
    sendNow(keyboard, keys, controlEvent(0, 64, 127));
    sendNow(keyboard, keys, noteEvent(SND_SEQ_EVENT_NOTEOFF, 0, 60, 0));
    const std::uint16_t from = sourceOf(source.client, source.port);
    const std::vector<MidiInputEvent> expected{{Kind::NoteOn, 0, 60, 100, from},
                                               {Kind::Controller, 0, 64, 127, from},
                                               {Kind::NoteOff, 0, 60, 0, from}};
    ASSERT_FALSE(input->pollDescriptors().empty());
    std::vector<MidiInputEvent> received;
    // Stops by count and not by content, so a wrong event shows in the comparison below instead of
    // using up the poll's limit.
    readUntil(
        *input, [&] { return received.size() >= expected.size(); },
        [&](const MidiInputEvent& event) { received.push_back(event); });
    EXPECT_EQ(received, expected);
    // Key 60 was released, but controller 64 at 127 came before the release and holds the pedal
    // down, so the note still counts as held.
    EXPECT_EQ(heldNotesAfter(received), std::vector<int>{60});
    input->disconnectFrom(source);
}

// The model's two keyboards connected to the input port.
class AlsaInputPortOnTheModel : public ::testing::Test {
protected:
    // A skip or a failed assertion in here keeps the test body from running, so the tests use the
    // model and the port without checking them again.
    void SetUp() override
    {
        model = testing::seqDeviceModel();
        if (model == nullptr)
            GTEST_SKIP() << "the kernel's keyboards cannot be played or unplugged at will";
        utils::Result<std::unique_ptr<AlsaInputPort>> opened = AlsaInputPort::open(QStringLiteral("Tonvista test"));
        ASSERT_TRUE(opened.ok()) << utils::reasonText(opened.reason()).toStdString();
        input = std::move(opened).value();
        for (const AlsaPort& source : listAlsaInputSources().valueOr({})) {
            if (source.client == testing::kModelKeyboardClient)
                first = source;
            if (source.client == testing::kModelKeyboardClient + 1)
                second = source;
        }
        // A keyboard that was not listed leaves `first` with an empty name, which fails here.
        ASSERT_EQ(first.name, QStringLiteral("Model Keyboard:Model Keyboard MIDI 1"));
        ASSERT_TRUE(input->connectFrom(first).ok());
        // The second connection adds to the first and does not replace it: a test below holds a
        // note of each keyboard at once.
        ASSERT_TRUE(input->connectFrom(second).ok());
    }

    // The held notes after reading until they are `wanted`.
    std::vector<int> heldWhen(const std::vector<int>& wanted)
    {
        // Reads nothing when the notes already match, so a step proves something was received only
        // if it asks for a state other than the present one. When the wanted notes do not come,
        // the caller gets those actually held.
        readUntil(
            *input, [&] { return held.notes() == wanted; }, [&](const MidiInputEvent& event) { (void)held.apply(event); });
        return held.notes();
    }

    const testing::SeqDeviceModel* model = nullptr;
    std::unique_ptr<AlsaInputPort> input;
    AlsaPort first;
    AlsaPort second;
    // Carries over from one heldWhen call to the next; each test has its own fixture and so starts
    // with none.
    HeldNotes held;
};

// Another program ends one keyboard's subscription (aconnect -d): its keys go, the other's stay.
TEST_F(AlsaInputPortOnTheModel, AnUnsubscribedKeyboardTakesOnlyItsOwnNotes)
{
    ASSERT_EQ(model->keyboardNote(0, 0, 60, 100), 0);
    ASSERT_EQ(model->keyboardNote(1, 0, 64, 100), 0);
    ASSERT_EQ(heldWhen({60, 64}), (std::vector<int>{60, 64}));

    snd_seq_t* patchBay = nullptr;
    // A client of its own ends the subscription, so the input port has to learn of it from the
    // sequencer's event and not from its own disconnectFrom.
    ASSERT_GE(snd_seq_open(&patchBay, "default", SND_SEQ_OPEN_DUPLEX, 0), 0);
    const std::unique_ptr<snd_seq_t, int (*)(snd_seq_t*)> closer(patchBay, &snd_seq_close);
    snd_seq_port_subscribe_t* subscription = nullptr;
    // The storage is on this function's stack: it needs no free and must not be used after the
    // return.
    snd_seq_port_subscribe_alloca(&subscription);
    const snd_seq_addr_t sender{static_cast<unsigned char>(first.client), static_cast<unsigned char>(first.port)};
    const snd_seq_addr_t dest{static_cast<unsigned char>(input->client()), static_cast<unsigned char>(input->port())};
    snd_seq_port_subscribe_set_sender(subscription, &sender);
    snd_seq_port_subscribe_set_dest(subscription, &dest);
    ASSERT_GE(snd_seq_unsubscribe_port(patchBay, subscription), 0);
    EXPECT_EQ(heldWhen({64}), std::vector<int>{64});
}

// An unplugged keyboard takes its notes along and no longer shows as connected; plugged in again
// it is connected again and plays.
TEST_F(AlsaInputPortOnTheModel, AnUnpluggedKeyboardIsFollowedAndReconnected)
{
    // With the second keyboard disconnected, the port can have no source left once the first is
    // unplugged.
    input->disconnectFrom(second);
    ASSERT_TRUE(input->connectFrom(first).ok()); // the one the port follows, as the window's choice
    ASSERT_EQ(model->keyboardNote(0, 0, 60, 100), 0);
    ASSERT_EQ(heldWhen({60}), std::vector<int>{60});
    ASSERT_TRUE(input->connectedSource().has_value());

    model->keyboardUnplug(0);
    // Note 60 is held at this point, so an event must be read before the list can be empty. That
    // same reading has to make the port drop its source, as nothing else runs before the next
    // check.
    EXPECT_EQ(heldWhen({}), std::vector<int>{});
    EXPECT_FALSE(input->connectedSource().has_value());

    model->keyboardPlug(0);
    // Waits on the port's state, not on notes. The test makes no connectFrom call here, so the
    // port has to reconnect while its events are being read.
    readUntil(*input, [&] { return input->connectedSource().has_value(); });
    ASSERT_TRUE(input->connectedSource().has_value()) << "connected again when it returns";
    EXPECT_EQ(input->connectedSource()->name, first.name);
    // A key other than 60, so that a note left from before the unplugging cannot pass for a new
    // one.
    ASSERT_EQ(model->keyboardNote(0, 0, 67, 100), 0);
    EXPECT_EQ(heldWhen({67}), std::vector<int>{67});
}

} // namespace
} // namespace tonvista::midigen
