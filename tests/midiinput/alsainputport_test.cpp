// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/input/alsainputport.h"

#include <QFileInfo>

#include <alsa/asoundlib.h>
#include <poll.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tonvista::midigen {
namespace {

using Kind = MidiInputEvent::Kind;

snd_seq_event_t sequencerEvent(snd_seq_event_type_t type)
{
    snd_seq_event_t event{};
    event.type = type;
    return event;
}

snd_seq_event_t noteEvent(snd_seq_event_type_t type, int channel, int note, int velocity)
{
    snd_seq_event_t event = sequencerEvent(type);
    event.data.note.channel = static_cast<unsigned char>(channel);
    event.data.note.note = static_cast<unsigned char>(note);
    event.data.note.velocity = static_cast<unsigned char>(velocity);
    return event;
}

snd_seq_event_t controlEvent(int channel, unsigned int parameter, int value)
{
    snd_seq_event_t event = sequencerEvent(SND_SEQ_EVENT_CONTROLLER);
    event.data.control.channel = static_cast<unsigned char>(channel);
    event.data.control.param = parameter;
    event.data.control.value = value;
    return event;
}

TEST(MidiInputTranslation, GivesTheHeldNotesWhatTheyNeedOfEachEvent)
{
    struct Case {
        const char* what;
        snd_seq_event_t event;
        std::optional<MidiInputEvent> translated;
    };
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
        {"a sender unsubscribed", sequencerEvent(SND_SEQ_EVENT_PORT_UNSUBSCRIBED),
         MidiInputEvent{Kind::Reset, 0, 0, 0}},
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
    event.source.port = static_cast<unsigned char>(port);
    event.dest.client = SND_SEQ_ADDRESS_SUBSCRIBERS;
    event.dest.port = SND_SEQ_ADDRESS_UNKNOWN;
    event.queue = SND_SEQ_QUEUE_DIRECT;
    ASSERT_GE(snd_seq_event_output_direct(sequencer, &event), 0);
}

TEST(AlsaInputPort, ReceivesWhatAConnectedKeyboardPlays)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is absent)";
    const Result<std::unique_ptr<AlsaInputPort>> opened = AlsaInputPort::open(QStringLiteral("Tonvista test"));
    ASSERT_TRUE(opened.ok()) << opened.reason().toStdString();
    const std::unique_ptr<AlsaInputPort>& input = *opened;

    // The keyboard: a client of its own with a readable port.
    snd_seq_t* keyboard = nullptr;
    ASSERT_GE(snd_seq_open(&keyboard, "default", SND_SEQ_OPEN_OUTPUT, 0), 0);
    const std::unique_ptr<snd_seq_t, int (*)(snd_seq_t*)> closer(keyboard, &snd_seq_close);
    const int keys = snd_seq_create_simple_port(keyboard, "keys",
                                                SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC);
    ASSERT_GE(keys, 0);
    const AlsaPort source{snd_seq_client_id(keyboard), keys, QStringLiteral("test:keys")};
    const Status connected = input->connectFrom(source);
    ASSERT_TRUE(connected.ok()) << connected.reason().toStdString();

    // This process's ports are never offered: not the input port as an output, nor the keyboard
    // made here as a source.
    for (const AlsaPort& port : listAlsaOutputPorts().valueOr({}))
        EXPECT_NE(port.client, input->client()) << port.name.toStdString();
    for (const AlsaPort& port : listAlsaInputSources().valueOr({}))
        EXPECT_NE(port.client, source.client) << port.name.toStdString();

    sendNow(keyboard, keys, noteEvent(SND_SEQ_EVENT_NOTEON, 0, 60, 100));
    sendNow(keyboard, keys, controlEvent(0, 64, 127));
    sendNow(keyboard, keys, noteEvent(SND_SEQ_EVENT_NOTEOFF, 0, 60, 0));
    const std::vector<MidiInputEvent> expected{{Kind::NoteOn, 0, 60, 100},
                                               {Kind::Controller, 0, 64, 127},
                                               {Kind::NoteOff, 0, 60, 0}};
    std::vector<pollfd> descriptors;
    for (const int fd : input->pollDescriptors())
        descriptors.push_back({fd, POLLIN, 0});
    ASSERT_FALSE(descriptors.empty());
    std::vector<MidiInputEvent> received;
    // The poll's limit only keeps a lost event from hanging the test.
    while (received.size() < expected.size()
           && (input->hasPendingEvents() || poll(descriptors.data(), descriptors.size(), 10'000) > 0)) {
        for (const MidiInputEvent& event : input->readEvents())
            received.push_back(event);
    }
    EXPECT_EQ(received, expected);
    EXPECT_EQ(heldNotesAfter(received), std::vector<int>{60});
    input->disconnectFrom(source);
}

} // namespace
} // namespace tonvista::midigen
