// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A receiving port on the ALSA sequencer for the device tests, in a process of its own: the device
// list leaves out the ports of the process that lists it.
//
// It prints a line for each thing it does or receives, flushed at once:
//   port C:P           its port C:P is there (at the start, and after "create")
//   deleted C:P        its port C:P is gone (after "delete")
//   on KEY TICK C:P    a note on with a velocity above 0 arrived at C:P, stamped with TICK
//   off KEY TICK C:P   a note off, or a note on with velocity 0
//   control NUMBER VALUE C:P   a controller arrived at C:P
//   subscribed C:P     another client subscribed C:P to one of its ports (the kernel says so)
//   unsubscribed C:P   and ended that subscription
//   error TEXT         what failed; when the sequencer cannot be opened it then exits with 1
// and obeys commands on its standard input, one a line:
//   delete             deletes its port
//   create NAME        creates a port named NAME
// The end of its input ends it.
#include <alsa/asoundlib.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct SequencerCloser {
    void operator()(snd_seq_t* sequencer) const { snd_seq_close(sequencer); }
};

void say(const std::string& line)
{
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

void sayError(const std::string& what, int error)
{
    say("error " + what + ": " + snd_strerror(error));
}

std::string address(int client, int port)
{
    return std::to_string(client) + ':' + std::to_string(port);
}

// The one port it has at a time.
class ReceivingPort {
public:
    explicit ReceivingPort(snd_seq_t* sequencer)
        : m_sequencer(sequencer)
        , m_client(snd_seq_client_id(sequencer))
    {
    }

    bool create(const std::string& name)
    {
        if (m_port >= 0) {
            say("error it already has the port " + address(m_client, m_port));
            return false;
        }
        const int port = snd_seq_create_simple_port(m_sequencer, name.c_str(),
                                                    SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                                    SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (port < 0) {
            sayError("cannot create the port " + name, port);
            return false;
        }
        m_port = port;
        say("port " + address(m_client, m_port));
        return true;
    }

    void remove()
    {
        if (m_port < 0) {
            say("error there is no port to delete");
            return;
        }
        const int error = snd_seq_delete_simple_port(m_sequencer, m_port);
        if (error < 0) {
            sayError("cannot delete the port " + address(m_client, m_port), error);
            return;
        }
        say("deleted " + address(m_client, m_port));
        m_port = -1;
    }

private:
    snd_seq_t* m_sequencer;
    int m_client;
    int m_port = -1;
};

void report(const snd_seq_event_t& event)
{
    if (event.type == SND_SEQ_EVENT_PORT_SUBSCRIBED || event.type == SND_SEQ_EVENT_PORT_UNSUBSCRIBED) {
        say(std::string(event.type == SND_SEQ_EVENT_PORT_SUBSCRIBED ? "subscribed " : "unsubscribed ")
            + address(event.data.connect.dest.client, event.data.connect.dest.port));
        return;
    }
    if (event.type == SND_SEQ_EVENT_CONTROLLER) {
        say("control " + std::to_string(event.data.control.param) + ' ' + std::to_string(event.data.control.value) + ' '
            + address(event.dest.client, event.dest.port));
        return;
    }
    const bool noteOn = event.type == SND_SEQ_EVENT_NOTEON && event.data.note.velocity > 0;
    const bool noteOff = event.type == SND_SEQ_EVENT_NOTEOFF
                         || (event.type == SND_SEQ_EVENT_NOTEON && event.data.note.velocity == 0);
    if (!noteOn && !noteOff)
        return;
    say(std::string(noteOn ? "on " : "off ") + std::to_string(event.data.note.note) + ' '
        + std::to_string(event.time.tick) + ' ' + address(event.dest.client, event.dest.port));
}

// Reports what has arrived, until nothing is left; false when the sequencer fails.
bool readEvents(snd_seq_t* sequencer)
{
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(sequencer, &event);
        if (result == -EAGAIN)
            return true;
        if (result == -ENOSPC) {
            say("error the input overran: events were lost");
            continue;
        }
        if (result < 0) {
            sayError("cannot read from the sequencer", result);
            return false;
        }
        if (event != nullptr)
            report(*event);
    }
}

void obey(std::string_view command, ReceivingPort& port)
{
    constexpr std::string_view kCreate = "create ";
    if (command == "delete")
        port.remove();
    else if (command.starts_with(kCreate) && command.size() > kCreate.size())
        port.create(std::string(command.substr(kCreate.size())));
    else
        say("error unknown command: " + std::string(command));
}

} // namespace

int main()
{
    snd_seq_t* opened = nullptr;
    const int error = snd_seq_open(&opened, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK);
    if (error < 0) {
        sayError("cannot open the ALSA sequencer", error);
        return 1;
    }
    const std::unique_ptr<snd_seq_t, SequencerCloser> sequencer(opened);
    if (const int named = snd_seq_set_client_name(sequencer.get(), "Tonvista test receiver"); named < 0) {
        sayError("cannot name the client", named);
        return 1;
    }
    ReceivingPort port(sequencer.get());
    if (!port.create("in"))
        return 1;

    // Standard input first, then the sequencer's descriptors.
    const int sequencerCount = snd_seq_poll_descriptors_count(sequencer.get(), POLLIN);
    std::vector<pollfd> descriptors(1 + static_cast<std::size_t>(sequencerCount));
    descriptors[0] = {STDIN_FILENO, POLLIN, 0};
    snd_seq_poll_descriptors(sequencer.get(), descriptors.data() + 1, static_cast<unsigned int>(sequencerCount),
                             POLLIN);

    std::string input;
    for (;;) {
        if (poll(descriptors.data(), descriptors.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            say("error cannot wait for input");
            return 1;
        }
        // The library reads several events at once and keeps the rest, so this reads until none is left.
        if (!readEvents(sequencer.get()))
            return 1;
        if (descriptors[0].revents == 0)
            continue;
        char buffer[256];
        const ssize_t size = read(STDIN_FILENO, buffer, sizeof buffer);
        if (size == 0)
            return 0;
        if (size < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            say("error cannot read the commands");
            return 1;
        }
        input.append(buffer, static_cast<std::size_t>(size));
        for (std::size_t end = input.find('\n'); end != std::string::npos; end = input.find('\n')) {
            obey(std::string_view(input).substr(0, end), port);
            input.erase(0, end + 1);
        }
    }
}
