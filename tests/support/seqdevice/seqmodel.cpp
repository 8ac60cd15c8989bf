// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A user-space model of the kernel's ALSA sequencer as /dev/snd/seq presents it (the interface of
// <sound/asequencer.h>): clients with ports and their capabilities, subscriptions with their
// announcements on the system announce port, queues with a tick clock, output pools that fill and
// free, and input buffers that overflow. Besides the clients that open the device, the model has
// kernel clients of its own (seqdevicecontrol.h).
#include "tests/support/seqdevice/seqmodel.h"

#include <sound/asequencer.h>

#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tonvista::seqdevice {

namespace {

using Clock = std::chrono::steady_clock;

// Newer kernels mark unused MIDI 2.0 group ports so; older headers lack the name.
constexpr unsigned int kCapInactive = 1U << 8;
// The fixed part of an event in a read or write buffer. A variable-length event has its data bytes
// right behind it, so both directions advance by this size plus the data's length.
constexpr std::size_t kEventSize = sizeof(snd_seq_event);
// The top two bits of a variable event's length field are flags; masking them off leaves the byte
// count.
constexpr unsigned int kExtLengthMask = 0x3FFFFFFFU;
// Queue ids run from 0 to 31; while all are taken, createQueue answers ENOMEM.
constexpr int kQueueCount = 32;
// Opened clients get the lowest free id from 128 to 191, so 64 can be open at a time and one more
// open fails with EBUSY.
constexpr int kFirstUserClient = 128;
constexpr int kLastClient = 191;
constexpr int kThroughClient = 14;
constexpr int kKeyboardClient = 20; // and 21
constexpr int kSynthClient = 24;
// Bounds the descriptors the model can mark as its own: open refuses an eventfd numbered 4096 or
// higher with EMFILE.
constexpr std::size_t kFdTableSize = 4096;

// Read by isModelFd without the model's mutex, hence the atomics. A flag is set once the client is
// in both maps and cleared before the descriptor is closed, so a number the system hands out again
// is not taken for the model's.
std::array<std::atomic<bool>, kFdTableSize> g_modelFds{};

struct Address {
    int client = 0;
    int port = 0;
    friend bool operator==(const Address&, const Address&) = default;
};

Address addressOf(const snd_seq_addr& address) { return {address.client, address.port}; }

// The kernel's structure holds each half in one byte, so client and port numbers must lie within 0
// to 255.
snd_seq_addr seqAddress(Address address)
{
    return {static_cast<unsigned char>(address.client), static_cast<unsigned char>(address.port)};
}

// An event with its own copy of the variable-length bytes, since the writer's buffer need not
// outlive the write call while the event may wait on a queue or in a fifo.
struct Cell {
    snd_seq_event event{};
    std::vector<unsigned char> data; // of a variable-length event
};

struct Port {
    std::string name;
    unsigned int capability = 0;
    unsigned int type = 0;
    int midiChannels = 0;
    unsigned int flags = 0;
};

// A client of either kind. The model's own have `kernel` set and fd -1, and act on events at once
// in kernelReceives instead of filling `fifo`. For an opened client, `outputUsed` counts its
// events that wait on queues, whoever owns those queues, and `fifo` holds what it has not read
// yet.
struct Client {
    int id = 0;
    std::string name;
    bool kernel = false;
    int fd = -1;
    bool input = false;
    bool output = false;
    bool recorder = false; // the synth: records what its subscribed ports hear
    std::map<int, Port> ports;
    std::deque<Cell> fifo;
    bool overflow = false;
    int eventLost = 0;
    int inputPool = 200;
    int outputPool = 500;
    // The number of cells that must be free before poll calls the client writable, half of the
    // pool by default. It keeps a writer from being woken for every single cell.
    int outputRoom = 250;
    int outputUsed = 0;
    unsigned int filter = 0;
};

// The owner is kept by id, so that freeCell can look it up and return the cell to its pool when
// the event is played or dropped.
struct Scheduled {
    Cell cell;
    int owner = 0;
};

// The clock is not counted up: `tick` is the position at the moment `base`, and tickNow derives
// the present one from the time elapsed. Whoever changes tempo, resolution or speed must call
// rebase first, or time already passed would be measured again at the new rate.
struct Queue {
    int owner = 0;
    std::string name;
    bool locked = false;
    bool running = false;
    unsigned int tick = 0;     // at `base`
    Clock::time_point base{};
    unsigned int tempo = 500'000; // us per quarter note
    int ppq = 96;
    // Ordered by absolute tick; events of the same tick keep the order in which they were
    // scheduled, so a program change written before a note also plays before it.
    std::multimap<unsigned int, Scheduled> events;
};

// One connection, identified by its pair of sender and destination. The flags and the queue are
// stored to be reported back and play no part in delivery.
struct Subscription {
    Address sender;
    Address dest;
    unsigned int flags = 0;
    unsigned char queue = 0;
};

// Cuts the name to size - 1 characters, so a 64-byte field takes 63 and ends in a zero; clearing
// the field first leaves no stale bytes behind a short name.
void copyName(char* target, std::size_t size, const std::string& name)
{
    std::memset(target, 0, size);
    std::memcpy(target, name.data(), std::min(name.size(), size - 1));
}

// Stops at the first zero or at the field's end, so a name that fills its field without a
// terminator is not read beyond it.
std::string nameOf(const char* source, std::size_t size) { return {source, strnlen(source, size)}; }

// Adds one to the eventfd's counter, which makes the descriptor readable and so wakes a poll on
// it. The model's own clients have fd -1 and are passed over. The raw system call goes straight to
// the kernel, past any wrapper of write.
void signalFd(int fd)
{
    if (fd < 0)
        return;
    const std::uint64_t one = 1;
    (void)::syscall(SYS_write, fd, &one, sizeof one);
}

void clearFd(int fd)
{
    std::uint64_t value = 0;
    (void)::syscall(SYS_read, fd, &value, sizeof value);
}

// TONVISTA_SEQDEVICE_TRACE=1: what clients do, on stderr.
bool tracing()
{
    // Looked up once, at the first call; setting the variable later in the process changes
    // nothing.
    static const bool trace = std::getenv("TONVISTA_SEQDEVICE_TRACE") != nullptr;
    return trace;
}

double speedFromEnvironment()
{
    const char* text = std::getenv("TONVISTA_SEQDEVICE_SPEED");
    // atof gives 0 for text that is no number, so an unset, unreadable, zero or negative speed
    // falls back to 8.
    const double speed = text != nullptr ? std::atof(text) : 0.0;
    return speed > 0.0 ? speed : 8.0;
}

// Holds the whole sequencer behind one mutex: the public methods lock it, the private helpers that
// touch state expect it held. A written event is either delivered at once or scheduled on a queue,
// from which the clock thread delivers it; both ways meet in deliver. m_changed wakes blocked
// readers and writers, m_clockChanged the clock thread, m_recorded a test waiting for a record.
class Model {
public:
    Model() : m_speed(speedFromEnvironment())
    {
        // An empty path counts as unset. Mode "a" appends, so lines already in the file stay, and
        // "e" closes the file on exec. If it cannot be opened, the pointer stays null and records
        // are kept in memory alone.
        if (const char* path = std::getenv("TONVISTA_SEQDEVICE_RECORD"); path != nullptr && *path != '\0')
            m_recordFile = std::fopen(path, "ae");
        // Adding these clients takes no lock and announces nothing: the clock thread starts last,
        // and no client is open yet to hear of them.
        addKernelClient(SNDRV_SEQ_CLIENT_SYSTEM, "System");
        addKernelPort(SNDRV_SEQ_CLIENT_SYSTEM, SNDRV_SEQ_PORT_SYSTEM_TIMER, "Timer",
                      SNDRV_SEQ_PORT_CAP_READ | SNDRV_SEQ_PORT_CAP_WRITE | SNDRV_SEQ_PORT_CAP_SUBS_READ
                          | SNDRV_SEQ_PORT_CAP_SUBS_WRITE);
        addKernelPort(SNDRV_SEQ_CLIENT_SYSTEM, SNDRV_SEQ_PORT_SYSTEM_ANNOUNCE, "Announce",
                      SNDRV_SEQ_PORT_CAP_READ | SNDRV_SEQ_PORT_CAP_SUBS_READ);
        addKernelClient(kThroughClient, "Midi Through");
        addKernelPort(kThroughClient, 0, "Midi Through Port-0", kReadWrite);
        addKeyboard(0);
        addKeyboard(1);
        addKernelClient(kSynthClient, "Model Synth").recorder = true;
        addKernelPort(kSynthClient, 0, "Model Synth MIDI 1", kWritable);
        addKernelPort(kSynthClient, 1, "Model Synth MIDI 2", kWritable | kCapInactive);
        // Started when everything it reads is in place, and detached because runClock does not
        // return.
        m_clock = std::thread([this] { runClock(); });
        m_clock.detach();
    }

    // --- the device node ---

    int open(int flags)
    {
        // An eventfd stands for the opened device: it is a real descriptor, so poll and fcntl work
        // on it, and its counter serves as the signal that something has changed for this client.
        const int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (fd < 0)
            return -1;
        if (static_cast<std::size_t>(fd) >= kFdTableSize) {
            (void)::syscall(SYS_close, fd);
            errno = EMFILE;
            return -1;
        }
        if ((flags & O_NONBLOCK) == 0) {
            // The descriptor's own flag tells reads and writes whether to wait, as alsa-lib sets it.
            (void)fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        }
        const std::lock_guard lock(m_mutex);
        int id = kFirstUserClient;
        while (id <= kLastClient && m_clients.contains(id))
            ++id;
        if (id > kLastClient) {
            (void)::syscall(SYS_close, fd);
            errno = EBUSY;
            return -1;
        }
        // The pool sizes are the defaults at this moment; setPools later leaves an open client as
        // it is. The room is half the pool rounded up: 500 gives 250, 5 gives 3.
        Client& client = m_clients[id];
        client.id = id;
        client.name = "Client-" + std::to_string(id);
        client.fd = fd;
        const int access = flags & O_ACCMODE;
        client.input = access == O_RDONLY || access == O_RDWR;
        client.output = access == O_WRONLY || access == O_RDWR;
        client.outputPool = m_defaultOutputPool;
        client.outputRoom = (m_defaultOutputPool + 1) / 2;
        client.inputPool = m_defaultInputPool;
        m_fdClients[fd] = id;
        g_modelFds[static_cast<std::size_t>(fd)] = true;
        announce(SNDRV_SEQ_EVENT_CLIENT_START, {id, 0});
        return fd;
    }

    // Takes the client out under the lock and closes the descriptor after it. The flag must be
    // cleared before the close, because the system may give the number to another file at once.
    // The descriptor must lie within the flag table, as one from open does.
    void close(int fd)
    {
        {
            const std::lock_guard lock(m_mutex);
            const auto found = m_fdClients.find(fd);
            if (found != m_fdClients.end()) {
                removeClient(found->second);
                m_fdClients.erase(found);
            }
            g_modelFds[static_cast<std::size_t>(fd)] = false;
        }
        (void)::syscall(SYS_close, fd);
    }

    // Inside the model a request answers with a negative error number; here that becomes the C
    // form, so -ENOENT turns into a result of -1 with errno set to ENOENT.
    int ioctl(int fd, unsigned long request, void* argument)
    {
        const std::lock_guard lock(m_mutex);
        Client* client = clientOfFd(fd);
        if (client == nullptr)
            return fail(EBADF);
        const int result = dispatchIoctl(*client, request, argument);
        return result < 0 ? fail(-result) : result;
    }

    ssize_t read(int fd, void* buffer, std::size_t size)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // Looked up anew on each turn, as the wait below releases the mutex and the client may
            // be closed meanwhile.
            Client* client = clientOfFd(fd);
            if (client == nullptr)
                return fail(EBADF);
            if (!client->input)
                return fail(EBADF);
            // Checked before the overrun, so a call with too small a buffer does not use up the
            // one report of it.
            if (size < kEventSize)
                return fail(EINVAL);
            if (tracing())
                std::fprintf(stderr, "seqdevice: client %d read, %zu waiting%s\n", client->id, client->fifo.size(),
                             client->overflow ? ", overrun" : "");
            if (client->overflow) {
                // As the kernel does: the whole input is dropped, and the reader told so.
                client->fifo.clear();
                client->overflow = false;
                return fail(ENOSPC);
            }
            if (!client->fifo.empty())
                return readCells(*client, static_cast<unsigned char*>(buffer), size);
            if (nonBlocking(fd))
                return fail(EAGAIN);
            // The condition is shared by all clients, so the wake may be meant for another; the
            // loop checks everything again.
            m_changed.wait(lock);
        }
    }

    // Takes the buffer event by event and returns the bytes of the events accepted. Once one is
    // accepted, a full pool or an error ends the call with that count, and the error shows when
    // the caller writes the rest. With three events of 28 bytes and two free cells, the result is
    // 56, even on a blocking descriptor.
    ssize_t write(int fd, const void* buffer, std::size_t size)
    {
        std::unique_lock lock(m_mutex);
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        std::size_t written = 0;
        // A tail shorter than one event is left unconsumed, so a buffer smaller than an event
        // gives 0.
        while (size - written >= kEventSize) {
            Client* client = clientOfFd(fd);
            if (client == nullptr || !client->output)
                return written > 0 ? static_cast<ssize_t>(written) : fail(EBADF);
            Cell cell;
            std::memcpy(&cell.event, bytes + written, kEventSize);
            std::size_t length = kEventSize;
            // The data must follow in the same buffer. An event whose data is cut short is not
            // taken at all; standing first, it fails the call with EINVAL.
            if ((cell.event.flags & SNDRV_SEQ_EVENT_LENGTH_MASK) == SNDRV_SEQ_EVENT_LENGTH_VARIABLE) {
                const std::size_t extra = cell.event.data.ext.len & kExtLengthMask;
                if (size - written - kEventSize < extra)
                    return written > 0 ? static_cast<ssize_t>(written) : fail(EINVAL);
                cell.data.assign(bytes + written + kEventSize, bytes + written + kEventSize + extra);
                length += extra;
            }
            // Only an event for a queue occupies the output pool. A direct one is delivered within
            // this call and passes even while the pool is full.
            const bool queued = cell.event.queue != SNDRV_SEQ_QUEUE_DIRECT;
            if (tracing())
                std::fprintf(stderr, "seqdevice: client %d writes type %d to %d:%d on queue %d at %u\n", client->id,
                             cell.event.type, cell.event.dest.client, cell.event.dest.port, cell.event.queue,
                             cell.event.time.tick);
            if (queued && client->outputUsed >= client->outputPool) {
                if (written > 0)
                    return static_cast<ssize_t>(written);
                if (nonBlocking(fd))
                    return fail(EAGAIN);
                // The wait releases the mutex, so the same event is started over, with the client
                // looked up again.
                m_changed.wait(lock);
                continue;
            }
            // The client half of the source is stamped here whatever the writer put there; the
            // port half stays as written.
            cell.event.source.client = static_cast<unsigned char>(client->id);
            const int result = queued ? schedule(*client, std::move(cell)) : deliver(cell);
            if (result < 0)
                return written > 0 ? static_cast<ssize_t>(written) : fail(-result);
            written += length;
        }
        return static_cast<ssize_t>(written);
    }

    // Answers for the requested directions out of the model's state, not the eventfd's, which
    // merely says that something changed. A descriptor without a client gives POLLNVAL.
    short readiness(int fd, short wanted)
    {
        const std::lock_guard lock(m_mutex);
        clearFd(fd);
        const Client* client = clientOfFd(fd);
        if (client == nullptr)
            return POLLNVAL;
        short ready = 0;
        // An overrun counts as input even when the fifo is empty, so that the reader calls read
        // and learns of it there.
        if ((wanted & POLLIN) != 0 && client->input && (!client->fifo.empty() || client->overflow))
            ready |= POLLIN;
        // As the kernel: writable only while at least the pool's room is free.
        if ((wanted & POLLOUT) != 0 && client->output && client->outputPool - client->outputUsed >= client->outputRoom)
            ready |= POLLOUT;
        return ready;
    }

    // --- the model's own clients ---

    int nextRecord(TonvistaSeqDeviceRecord* record, int milliseconds)
    {
        std::unique_lock lock(m_mutex);
        // The predicate lets a record that came before the call be taken without waiting. Each
        // record is handed out once, oldest first.
        if (!m_recorded.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !m_records.empty(); }))
            return 0;
        *record = m_records.front();
        m_records.pop_front();
        return 1;
    }

    int addSynthPort(const char* name)
    {
        const std::lock_guard lock(m_mutex);
        Client& synth = m_clients.at(kSynthClient);
        // The lowest free number: 2 after the start, as 0 and 1 exist, but the number of a removed
        // port is given out again.
        int number = 0;
        while (synth.ports.contains(number))
            ++number;
        addKernelPort(kSynthClient, number, name, kWritable);
        announce(SNDRV_SEQ_EVENT_PORT_START, {kSynthClient, number});
        return number;
    }

    int removeSynthPort(int port)
    {
        const std::lock_guard lock(m_mutex);
        Client& synth = m_clients.at(kSynthClient);
        if (!synth.ports.contains(port))
            return -1;
        // Goes the same way as a client deleting its own port, so subscribers are told and the
        // exit is announced.
        removePort(synth, port);
        return 0;
    }

    // Sets source, destination and queue itself, so the caller fills in just the type and the
    // data. It succeeds with no subscriber too; -1 means an index other than 0 and 1 or a keyboard
    // that is unplugged.
    int keyboardSend(int keyboard, snd_seq_event event)
    {
        const std::lock_guard lock(m_mutex);
        const int id = kKeyboardClient + keyboard;
        if (keyboard < 0 || keyboard > 1 || !m_clients.contains(id))
            return -1;
        event.source = seqAddress({id, 0});
        event.dest = seqAddress({SNDRV_SEQ_ADDRESS_SUBSCRIBERS, 0});
        event.queue = SNDRV_SEQ_QUEUE_DIRECT;
        Cell cell;
        cell.event = event;
        return deliver(cell) < 0 ? -1 : 0;
    }

    void unplugKeyboard(int keyboard)
    {
        const std::lock_guard lock(m_mutex);
        if (keyboard >= 0 && keyboard <= 1 && m_clients.contains(kKeyboardClient + keyboard))
            removeClient(kKeyboardClient + keyboard);
    }

    // The keyboard returns as a new client under its old id. Its former subscriptions ended with
    // the unplugging and are not restored, so a listener has to subscribe again. A keyboard that
    // is present is left alone, with no announcement.
    void plugKeyboard(int keyboard)
    {
        const std::lock_guard lock(m_mutex);
        const int id = kKeyboardClient + keyboard;
        if (keyboard < 0 || keyboard > 1 || m_clients.contains(id))
            return;
        addKeyboard(keyboard);
        announce(SNDRV_SEQ_EVENT_CLIENT_START, {id, 0});
        announce(SNDRV_SEQ_EVENT_PORT_START, {id, 0});
    }

    void setSpeed(double speed)
    {
        // With zero or less, the queues' clocks would stand still or run backwards, and dueTime
        // divides by the speed.
        if (speed <= 0.0)
            return;
        const std::lock_guard lock(m_mutex);
        // Fixes each position at the old speed first. After one second at speed 8 a queue at tick
        // 1536 stays there; without this a change to speed 1 would throw it back to 192.
        for (auto& [id, queue] : m_queues)
            rebase(queue);
        m_speed = speed;
        // The clock thread sleeps until a moment computed with the old speed, so it must work out
        // a new one.
        m_clockChanged.notify_all();
    }

    // Zero or less leaves that default unchanged, which is how the two exported setters each
    // change just one of them.
    void setPools(int output, int input)
    {
        const std::lock_guard lock(m_mutex);
        if (output > 0)
            m_defaultOutputPool = output;
        if (input > 0)
            m_defaultInputPool = input;
    }

private:
    // Both bits are needed before another client may subscribe something to the port; see
    // subscriptionPermitted.
    static constexpr unsigned int kWritable = SNDRV_SEQ_PORT_CAP_WRITE | SNDRV_SEQ_PORT_CAP_SUBS_WRITE;
    static constexpr unsigned int kReadWrite =
        kWritable | SNDRV_SEQ_PORT_CAP_READ | SNDRV_SEQ_PORT_CAP_SUBS_READ;

    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    // Asked at each call, since a client may change the flag with fcntl after opening.
    static bool nonBlocking(int fd) { return (fcntl(fd, F_GETFL) & O_NONBLOCK) != 0; }

    void addKeyboard(int keyboard)
    {
        const std::string name = keyboard == 0 ? "Model Keyboard" : "Model Keyboard 2";
        addKernelClient(kKeyboardClient + keyboard, name);
        addKernelPort(kKeyboardClient + keyboard, 0, name + " MIDI 1",
                      SNDRV_SEQ_PORT_CAP_READ | SNDRV_SEQ_PORT_CAP_SUBS_READ);
    }

    // Leaves fd at -1, so signalling this client does nothing. The reference stays valid while
    // other clients come and go, as a map does not move its elements.
    Client& addKernelClient(int id, const std::string& name)
    {
        Client& client = m_clients[id];
        client.id = id;
        client.name = name;
        client.kernel = true;
        return client;
    }

    // The client must exist, or at() throws. Ports of the system client get type 0, the others the
    // type bits of a hardware MIDI port.
    void addKernelPort(int client, int port, const std::string& name, unsigned int capability)
    {
        Port& added = m_clients.at(client).ports[port];
        added.name = name;
        added.capability = capability;
        added.type = client == SNDRV_SEQ_CLIENT_SYSTEM
                         ? 0U
                         : SNDRV_SEQ_PORT_TYPE_MIDI_GENERIC | SNDRV_SEQ_PORT_TYPE_HARDWARE | SNDRV_SEQ_PORT_TYPE_PORT;
        added.midiChannels = 16;
    }

    // Goes from descriptor to id to client; null when either step finds nothing.
    Client* clientOfFd(int fd)
    {
        const auto found = m_fdClients.find(fd);
        if (found == m_fdClients.end())
            return nullptr;
        const auto client = m_clients.find(found->second);
        return client == m_clients.end() ? nullptr : &client->second;
    }

    Client* clientOf(int id)
    {
        const auto found = m_clients.find(id);
        return found == m_clients.end() ? nullptr : &found->second;
    }

    // The pointer holds until the port or its client is removed, so use it under the same lock and
    // before any removal.
    Port* portOf(Address address)
    {
        Client* client = clientOf(address.client);
        if (client == nullptr)
            return nullptr;
        const auto found = client->ports.find(address.port);
        return found == client->ports.end() ? nullptr : &found->second;
    }

    // Serves both ways of waiting: the eventfd wakes a client in poll, the condition one blocked
    // in read or write.
    void notifyClient(Client& client)
    {
        signalFd(client.fd);
        m_changed.notify_all();
    }

    // --- delivery ---

    // Delivers at once: to the subscribers of the source port, or to the one destination.
    int deliver(const Cell& cell)
    {
        if (cell.event.dest.client == SNDRV_SEQ_ADDRESS_SUBSCRIBERS) {
            // The subscribers are those of the source port, so that port must exist; otherwise the
            // sender gets EINVAL.
            const Address source = addressOf(cell.event.source);
            if (portOf(source) == nullptr)
                return -EINVAL;
            // The loop runs over a copy, so it does not depend on the list staying put while
            // deliverTo runs, which can come back into deliver by way of Midi Through.
            const std::vector<Subscription> subscriptions = m_subscriptions;
            for (const Subscription& subscription : subscriptions) {
                if (!(subscription.sender == source))
                    continue;
                // Each subscriber gets an event of its own, addressed to it. The result is dropped
                // on purpose: a reader whose fifo is full neither fails the sender nor keeps the
                // event from the others.
                Cell copy = cell;
                copy.event.dest = seqAddress(subscription.dest);
                (void)deliverTo(copy);
            }
            return 0;
        }
        // A broadcast is accepted and reaches nobody.
        if (cell.event.dest.client == SNDRV_SEQ_ADDRESS_BROADCAST)
            return 0;
        return deliverTo(cell);
    }

    // Decides by the destination, in this order: the system's timer port runs a queue command, a
    // client of the model acts at once, an opened client gets the event into its fifo. A missing
    // client or port gives ENOENT, a client opened for writing alone EPERM.
    int deliverTo(const Cell& cell)
    {
        Client* client = clientOf(cell.event.dest.client);
        if (client == nullptr)
            return -ENOENT;
        if (client->id == SNDRV_SEQ_CLIENT_SYSTEM && cell.event.dest.port == SNDRV_SEQ_PORT_SYSTEM_TIMER)
            return controlQueue(cell.event);
        if (!client->ports.contains(cell.event.dest.port))
            return -ENOENT;
        if (client->kernel) {
            kernelReceives(*client, cell);
            return 0;
        }
        if (!client->input)
            return -EPERM;
        if (tracing())
            std::fprintf(stderr, "seqdevice: client %d receives type %d, %zu waiting\n", client->id, cell.event.type,
                         client->fifo.size());
        // With the default pool, 200 events wait and the 201st is discarded. The waiting ones are
        // dropped later, by the read that reports the overrun. The reader is notified here too, or
        // one in poll might not hear of it.
        if (static_cast<int>(client->fifo.size()) >= client->inputPool) {
            client->overflow = true;
            ++client->eventLost;
            notifyClient(*client);
            return -ENOMEM;
        }
        client->fifo.push_back(cell);
        notifyClient(*client);
        return 0;
    }

    void kernelReceives(Client& client, const Cell& cell)
    {
        const Address at = addressOf(cell.event.dest);
        if (client.id == kThroughClient) {
            // Passes the event on to the port's own subscribers, who see Midi Through as its
            // source rather than the first sender. It goes direct, since its time on any queue has
            // already come.
            Cell copy = cell;
            copy.event.source = cell.event.dest;
            copy.event.dest = seqAddress({SNDRV_SEQ_ADDRESS_SUBSCRIBERS, 0});
            copy.event.queue = SNDRV_SEQ_QUEUE_DIRECT;
            (void)deliver(copy);
            return;
        }
        // As the kernel's MIDI driver: the device's output is open only while subscribed to.
        if (!client.recorder || writeUse(at) == 0)
            return;
        const snd_seq_event& event = cell.event;
        TonvistaSeqDeviceRecord record{};
        // A queued event carries the absolute tick that schedule gave it; a direct one carries
        // whatever its sender put there.
        record.tick = event.time.tick;
        record.port = at.port;
        record.senderClient = event.source.client;
        record.senderPort = event.source.port;
        switch (event.type) {
        case SNDRV_SEQ_EVENT_NOTEON:
        case SNDRV_SEQ_EVENT_NOTEOFF:
            record.kind = event.type == SNDRV_SEQ_EVENT_NOTEON && event.data.note.velocity > 0
                              ? TONVISTA_SEQDEVICE_NOTE_ON
                              : TONVISTA_SEQDEVICE_NOTE_OFF;
            record.channel = event.data.note.channel;
            record.number = event.data.note.note;
            record.value = event.data.note.velocity;
            break;
        case SNDRV_SEQ_EVENT_CONTROLLER:
            record.kind = TONVISTA_SEQDEVICE_CONTROL;
            record.channel = event.data.control.channel;
            record.number = static_cast<int>(event.data.control.param);
            record.value = event.data.control.value;
            break;
        // Any other event is noted by its type in `number`; channel and value stay 0.
        default: record.kind = TONVISTA_SEQDEVICE_OTHER; record.number = event.type; break;
        }
        addRecord(record);
    }

    void addRecord(const TonvistaSeqDeviceRecord& record)
    {
        m_records.push_back(record);
        m_recorded.notify_all();
        if (m_recordFile == nullptr)
            return;
        // Indexed by the record's kind, so the order must follow TonvistaSeqDeviceRecordKind; the
        // empty entry fills the unused 0.
        static constexpr const char* kKinds[] = {"", "on", "off", "control", "subscribed", "unsubscribed", "other"};
        // A note on of key 60 with velocity 100 on channel 0 at tick 96, heard by port 0, reads
        // "on 0 60 100 96 24:0".
        std::fprintf(m_recordFile, "%s %d %d %d %u %d:%d\n", kKinds[record.kind], record.channel, record.number,
                     record.value, record.tick, kSynthClient, record.port);
        // Flushed line by line, so another process reading the file sees a record as soon as it is
        // made.
        std::fflush(m_recordFile);
    }

    // Counted from the list at each call, so there is no counter to keep in step when
    // subscriptions come and go.
    int writeUse(Address port) const
    {
        return static_cast<int>(std::count_if(m_subscriptions.begin(), m_subscriptions.end(),
                                              [&](const Subscription& s) { return s.dest == port; }));
    }

    int readUse(Address port) const
    {
        return static_cast<int>(std::count_if(m_subscriptions.begin(), m_subscriptions.end(),
                                              [&](const Subscription& s) { return s.sender == port; }));
    }

    // Fills in what system events share: direct delivery and the announce port as source. The
    // caller adds the destination and the data.
    snd_seq_event systemEvent(int type) const
    {
        snd_seq_event event{};
        event.type = static_cast<snd_seq_event_type_t>(type);
        event.queue = SNDRV_SEQ_QUEUE_DIRECT;
        event.source = seqAddress({SNDRV_SEQ_CLIENT_SYSTEM, SNDRV_SEQ_PORT_SYSTEM_ANNOUNCE});
        return event;
    }

    // Reaches whoever subscribed to the announce port. Call it after the change is made, so that a
    // client that looks the address up in answer finds the new state.
    void announce(int type, Address address)
    {
        Cell cell;
        cell.event = systemEvent(type);
        cell.event.dest = seqAddress({SNDRV_SEQ_ADDRESS_SUBSCRIBERS, 0});
        cell.event.data.addr = seqAddress(address);
        (void)deliver(cell);
    }

    void announceSubscription(int type, const Subscription& subscription)
    {
        Cell cell;
        cell.event = systemEvent(type);
        cell.event.dest = seqAddress({SNDRV_SEQ_ADDRESS_SUBSCRIBERS, 0});
        cell.event.data.connect.sender = seqAddress(subscription.sender);
        cell.event.data.connect.dest = seqAddress(subscription.dest);
        (void)deliver(cell);
    }

    // The kernel tells a port itself of a subscription that another client made or ended.
    void tellPort(int type, Address port, const Subscription& subscription)
    {
        Client* client = clientOf(port.client);
        if (client == nullptr)
            return;
        // The synth has no fifo to be told through, so the change becomes a record, which is what
        // awaiting tests look for.
        if (client->recorder && subscription.dest == port) {
            TonvistaSeqDeviceRecord record{};
            record.kind = type == SNDRV_SEQ_EVENT_PORT_SUBSCRIBED ? TONVISTA_SEQDEVICE_SUBSCRIBED
                                                                  : TONVISTA_SEQDEVICE_UNSUBSCRIBED;
            record.port = port.port;
            record.senderClient = subscription.sender.client;
            record.senderPort = subscription.sender.port;
            addRecord(record);
            return;
        }
        if (client->kernel)
            return;
        Cell cell;
        cell.event = systemEvent(type);
        // Addressed to the port itself, so its client hears this without subscribing to the
        // announce port.
        cell.event.dest = seqAddress(port);
        cell.event.data.connect.sender = seqAddress(subscription.sender);
        cell.event.data.connect.dest = seqAddress(subscription.dest);
        (void)deliverTo(cell);
    }

    // --- clients, ports and subscriptions ---

    // Ends the subscriptions to and from a port that goes; the kernel tells the other side's port.
    void endSubscriptionsOf(Address address)
    {
        std::vector<Subscription> kept;
        std::vector<Subscription> ended;
        for (const Subscription& subscription : m_subscriptions)
            (subscription.sender == address || subscription.dest == address ? ended : kept).push_back(subscription);
        // The list is replaced before any port is told, so use counts and queries no longer
        // include the ended subscriptions. If the port that goes is the sender, the destination is
        // told, and the other way round.
        m_subscriptions = kept;
        for (const Subscription& subscription : ended)
            tellPort(SNDRV_SEQ_EVENT_PORT_UNSUBSCRIBED,
                     subscription.sender == address ? subscription.dest : subscription.sender, subscription);
    }

    // The subscriptions end first, then the port goes, and the exit is announced last, when a
    // query no longer finds it.
    void removePort(Client& client, int number)
    {
        const Address address{client.id, number};
        endSubscriptionsOf(address);
        client.ports.erase(number);
        announce(SNDRV_SEQ_EVENT_PORT_EXIT, address);
    }

    void removeClient(int id)
    {
        Client* client = clientOf(id);
        if (client == nullptr)
            return;
        std::vector<int> ports;
        for (const auto& [number, port] : client->ports)
            ports.push_back(number);
        // Ends the subscriptions of every port while the client still exists. The ports then go
        // with the client: only its own exit is announced, with no exit for each port.
        for (const int number : ports)
            endSubscriptionsOf({id, number});
        // A queue of this client goes with all its events, those of other clients included, whose
        // cells return to their pools. On the queues of others, just this client's events are
        // dropped.
        for (auto queue = m_queues.begin(); queue != m_queues.end();) {
            if (queue->second.owner == id) {
                dropEvents(queue->second, [](const Scheduled&) { return true; });
                queue = m_queues.erase(queue);
            } else {
                dropEvents(queue->second, [id](const Scheduled& s) { return s.owner == id; });
                ++queue;
            }
        }
        m_clients.erase(id);
        announce(SNDRV_SEQ_EVENT_CLIENT_EXIT, {id, 0});
    }

    template <typename Match>
    void dropEvents(Queue& queue, Match match)
    {
        for (auto event = queue.events.begin(); event != queue.events.end();) {
            if (!match(event->second)) {
                ++event;
                continue;
            }
            // Gives the cell back before the event is erased, as the owner is read from it; this
            // may wake a writer waiting for the pool.
            freeCell(event->second.owner);
            event = queue.events.erase(event);
        }
    }

    void freeCell(int owner)
    {
        Client* client = clientOf(owner);
        if (client == nullptr)
            return;
        --client->outputUsed;
        // Wakes the owner once enough cells are free, not at the first one. With a pool of 500 and
        // a room of 250, a writer that filled it is notified when 250 are still in use, and at
        // each cell freed after that.
        if (client->outputPool - client->outputUsed >= client->outputRoom)
            notifyClient(*client);
    }

    // A client needs no permission for its own side. Connecting its own port to another's takes a
    // destination with both write bits; connecting two ports of others also takes both read bits
    // on the sender and neither port marked as not for export.
    static bool subscriptionPermitted(int caller, const Port& sender, const Port& dest,
                                      const snd_seq_port_subscribe& request)
    {
        constexpr unsigned int kRead = SNDRV_SEQ_PORT_CAP_READ | SNDRV_SEQ_PORT_CAP_SUBS_READ;
        if (caller != request.sender.client && caller != request.dest.client
            && ((sender.capability | dest.capability) & SNDRV_SEQ_PORT_CAP_NO_EXPORT) != 0)
            return false;
        if (caller != request.sender.client && (sender.capability & kRead) != kRead)
            return false;
        return caller == request.dest.client || (dest.capability & kWritable) == kWritable;
    }

    // Makes or ends a subscription, with all checks done before anything changes. A port that does
    // not exist gives EINVAL. The pair of addresses alone identifies it, so making the same pair
    // again gives EBUSY even with other flags, and ending one that is not there gives ENOENT.
    int subscribe(const Client& caller, const snd_seq_port_subscribe& request, bool add)
    {
        const Port* sender = portOf(addressOf(request.sender));
        const Port* dest = portOf(addressOf(request.dest));
        if (sender == nullptr || dest == nullptr)
            return -EINVAL;
        if (!subscriptionPermitted(caller.id, *sender, *dest, request))
            return -EPERM;
        const Subscription subscription{addressOf(request.sender), addressOf(request.dest), request.flags,
                                        request.queue};
        const auto found = std::find_if(m_subscriptions.begin(), m_subscriptions.end(), [&](const Subscription& s) {
            return s.sender == subscription.sender && s.dest == subscription.dest;
        });
        if (add && found != m_subscriptions.end())
            return -EBUSY;
        if (!add && found == m_subscriptions.end())
            return -ENOENT;
        if (add)
            m_subscriptions.push_back(subscription);
        else
            m_subscriptions.erase(found);
        const int type = add ? SNDRV_SEQ_EVENT_PORT_SUBSCRIBED : SNDRV_SEQ_EVENT_PORT_UNSUBSCRIBED;
        // The caller knows what it did, so just the ports of other clients are told directly. The
        // announcement then goes out in either case.
        if (subscription.sender.client != caller.id)
            tellPort(type, subscription.sender, subscription);
        if (subscription.dest.client != caller.id)
            tellPort(type, subscription.dest, subscription);
        announceSubscription(type, subscription);
        return 0;
    }

    void fillClientInfo(const Client& client, snd_seq_client_info& info) const
    {
        info.client = client.id;
        info.type = client.kernel ? KERNEL_CLIENT : USER_CLIENT;
        copyName(info.name, sizeof info.name, client.name);
        info.filter = client.filter;
        info.num_ports = static_cast<int>(client.ports.size());
        info.event_lost = client.eventLost;
        info.card = -1;
        // Clients that open the device live in the process that holds the model, hence its own
        // pid; -1 marks the model's own clients as the kernel's.
        info.pid = client.kernel ? -1 : static_cast<int>(getpid());
    }

    void fillPortInfo(Address address, const Port& port, snd_seq_port_info& info) const
    {
        info.addr = seqAddress(address);
        copyName(info.name, sizeof info.name, port.name);
        info.capability = port.capability;
        info.type = port.type;
        info.midi_channels = port.midiChannels;
        info.read_use = readUse(address);
        info.write_use = writeUse(address);
        info.flags = port.flags;
    }

    int createPort(Client& client, snd_seq_port_info& info)
    {
        // A client may create ports under its own id alone.
        if (info.addr.client != client.id)
            return -EPERM;
        int number = 0;
        // With the flag the caller's number is used or refused with EBUSY; without it the lowest
        // free one is taken, so with ports 0 and 2 present the next is 1.
        if ((info.flags & SNDRV_SEQ_PORT_FLG_GIVEN_PORT) != 0) {
            number = info.addr.port;
            if (client.ports.contains(number))
                return -EBUSY;
        } else {
            while (client.ports.contains(number))
                ++number;
        }
        // The values from 253 up are reserved addresses (unknown, subscribers, broadcast), so port
        // numbers end at 252.
        if (number >= SNDRV_SEQ_ADDRESS_UNKNOWN)
            return -ENOMEM;
        Port& port = client.ports[number];
        port.name = nameOf(info.name, sizeof info.name);
        port.capability = info.capability;
        port.type = info.type;
        port.midiChannels = info.midi_channels;
        // The flag belongs to the request, not to the port, so later queries do not show it.
        port.flags = info.flags & ~static_cast<unsigned int>(SNDRV_SEQ_PORT_FLG_GIVEN_PORT);
        // Tells the caller which number it got.
        info.addr.port = static_cast<unsigned char>(number);
        announce(SNDRV_SEQ_EVENT_PORT_START, {client.id, number});
        return 0;
    }

    // --- queues ---

    unsigned int tickNow(const Queue& queue) const
    {
        if (!queue.running)
            return queue.tick;
        // One second at speed 8, 96 ticks per quarter and a tempo of 500'000 gives 1'000'000 * 8 *
        // 96 / 500'000 = 1536 ticks. A fraction of a tick is cut off.
        const double elapsed = std::chrono::duration<double, std::micro>(Clock::now() - queue.base).count();
        return queue.tick + static_cast<unsigned int>(elapsed * m_speed * queue.ppq / queue.tempo);
    }

    // The inverse of tickNow: under the same settings 1536 ticks past the base take 1'000'000
    // microseconds. The difference is unsigned, so `tick` must not lie before queue.tick.
    Clock::time_point dueTime(const Queue& queue, unsigned int tick) const
    {
        const double micros = static_cast<double>(tick - queue.tick) * queue.tempo / (queue.ppq * m_speed);
        return queue.base + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::micro>(micros));
    }

    // Moves the elapsed time into `tick` at the rates now in force. The tick must be taken before
    // the base is reset, or that time would be lost. A stopped queue keeps its tick.
    void rebase(Queue& queue) const
    {
        queue.tick = tickNow(queue);
        queue.base = Clock::now();
    }

    // Runs a command sent to the system's timer port. The queue it acts on is named in the event's
    // data and need not be the one that carried the event. A locked queue obeys its owner alone.
    int controlQueue(const snd_seq_event& event)
    {
        const auto found = m_queues.find(event.data.queue.queue);
        if (found == m_queues.end())
            return -EINVAL;
        Queue& queue = found->second;
        if (queue.locked && queue.owner != event.source.client)
            return -EPERM;
        switch (event.type) {
        // Starts over from tick 0; events still waiting stay and are played when their ticks come
        // round.
        case SNDRV_SEQ_EVENT_START:
            queue.tick = 0;
            queue.base = Clock::now();
            queue.running = true;
            break;
        // Goes on from the tick stored at the stop; with the base moved to now, the time spent
        // stopped does not count.
        case SNDRV_SEQ_EVENT_CONTINUE:
            queue.base = Clock::now();
            queue.running = true;
            break;
        // The position is fixed while the queue still counts as running, since tickNow gives just
        // the stored tick for a stopped one.
        case SNDRV_SEQ_EVENT_STOP:
            rebase(queue);
            queue.running = false;
            break;
        case SNDRV_SEQ_EVENT_SETPOS_TICK:
            queue.tick = event.data.queue.param.time.tick;
            queue.base = Clock::now();
            break;
        // The ticks passed so far are settled at the old tempo before the new one applies.
        case SNDRV_SEQ_EVENT_TEMPO:
            rebase(queue);
            if (event.data.queue.param.value > 0)
                queue.tempo = static_cast<unsigned int>(event.data.queue.param.value);
            break;
        default: break;
        }
        // Any of these can shift the moment the next event is due, so the clock thread must work
        // it out again.
        m_clockChanged.notify_all();
        return 0;
    }

    int schedule(Client& client, Cell cell)
    {
        const auto found = m_queues.find(cell.event.queue);
        if (found == m_queues.end())
            return -EINVAL;
        Queue& queue = found->second;
        unsigned int tick = cell.event.time.tick;
        // A real-time stamp is not converted: such an event is due at the queue's present tick. A
        // relative one is added to it, so 48 written at tick 100 becomes 148. Otherwise the tick
        // is absolute as it stands.
        if ((cell.event.flags & SNDRV_SEQ_TIME_STAMP_MASK) == SNDRV_SEQ_TIME_STAMP_REAL)
            tick = tickNow(queue);
        else if ((cell.event.flags & SNDRV_SEQ_TIME_MODE_MASK) == SNDRV_SEQ_TIME_MODE_REL)
            tick += tickNow(queue);
        // The time flags are cleared to match the absolute tick stored next, so a receiver does
        // not read it as relative or as real time.
        cell.event.flags = static_cast<unsigned char>(cell.event.flags & ~(SNDRV_SEQ_TIME_MODE_MASK | SNDRV_SEQ_TIME_STAMP_MASK));
        cell.event.time.tick = tick;
        // Taken here and given back by freeCell, when the event is played or dropped.
        ++client.outputUsed;
        queue.events.insert({tick, Scheduled{std::move(cell), client.id}});
        // The new event may be due before the one the clock thread sleeps for.
        m_clockChanged.notify_all();
        return 0;
    }

    // Plays what is due on the running queues, then sleeps until the next event is due.
    void runClock()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // Stays at the maximum when no running queue has an event waiting; the thread then
            // sleeps until it is notified.
            Clock::time_point next = Clock::time_point::max();
            for (auto& [id, queue] : m_queues) {
                if (!queue.running)
                    continue;
                const unsigned int now = tickNow(queue);
                while (!queue.events.empty() && queue.events.begin()->first <= now) {
                    // Moved out and erased before delivery, so no iterator into the queue is in
                    // use while deliver runs, which may act on this very queue through the timer
                    // port.
                    Scheduled due = std::move(queue.events.begin()->second);
                    queue.events.erase(queue.events.begin());
                    freeCell(due.owner);
                    (void)deliver(due.cell);
                }
                if (!queue.events.empty())
                    next = std::min(next, dueTime(queue, queue.events.begin()->first));
            }
            // Either wait releases the mutex. Each wake, for whatever reason, works everything out
            // anew, so an early one does no harm.
            if (next == Clock::time_point::max())
                m_clockChanged.wait(lock);
            else
                m_clockChanged.wait_until(lock, next);
        }
    }

    int removeEvents(Client& client, const snd_seq_remove_events& removal)
    {
        // Input and output are separate parts of a request; clearing the input also forgets an
        // overrun that read has not reported yet.
        if ((removal.remove_mode & SNDRV_SEQ_REMOVE_INPUT) != 0) {
            client.fifo.clear();
            client.overflow = false;
        }
        if ((removal.remove_mode & SNDRV_SEQ_REMOVE_OUTPUT) == 0)
            return 0;
        const unsigned int mode = removal.remove_mode;
        for (auto& [id, queue] : m_queues) {
            // A request by destination searches just the queue it names; without that bit, every
            // queue is searched.
            if ((mode & SNDRV_SEQ_REMOVE_DEST) != 0 && removal.queue != id)
                continue;
            // An event is dropped when it meets every condition whose bit is set. Only the
            // caller's own events qualify, also on a queue that several clients share.
            dropEvents(queue, [&](const Scheduled& scheduled) {
                const snd_seq_event& event = scheduled.cell.event;
                if (scheduled.owner != client.id)
                    return false;
                if ((mode & SNDRV_SEQ_REMOVE_DEST) != 0 && !(addressOf(event.dest) == addressOf(removal.dest)))
                    return false;
                if ((mode & SNDRV_SEQ_REMOVE_DEST_CHANNEL) != 0 && event.data.note.channel != removal.channel)
                    return false;
                if ((mode & SNDRV_SEQ_REMOVE_EVENT_TYPE) != 0 && event.type != removal.type)
                    return false;
                if ((mode & SNDRV_SEQ_REMOVE_TAG_MATCH) != 0 && event.tag != removal.tag)
                    return false;
                // With this bit note offs stay on the queue, so notes already sounding still end.
                return (mode & SNDRV_SEQ_REMOVE_IGNORE_OFF) == 0 || event.type != SNDRV_SEQ_EVENT_NOTEOFF;
            });
        }
        return 0;
    }

    ssize_t readCells(Client& client, unsigned char* buffer, std::size_t size)
    {
        std::size_t filled = 0;
        // Hands over whole events; the first that does not fit stays for the next read. A buffer
        // of 100 bytes takes three events of 28 and returns 84.
        while (!client.fifo.empty()) {
            Cell& cell = client.fifo.front();
            const std::size_t length = kEventSize + cell.data.size();
            if (size - filled < length)
                break;
            std::memcpy(buffer + filled, &cell.event, kEventSize);
            if (!cell.data.empty())
                std::memcpy(buffer + filled + kEventSize, cell.data.data(), cell.data.size());
            filled += length;
            client.fifo.pop_front();
        }
        // The caller has made sure that something waits, so nothing copied means that the first
        // event is larger than the buffer. It stays at the front for a larger one.
        if (filled == 0)
            return fail(EINVAL);
        return static_cast<ssize_t>(filled);
    }

    // Each group of requests answers the ones it knows and leaves the others (nullopt) to the next.
    int dispatchIoctl(Client& client, unsigned long command, void* argument)
    {
        if (tracing())
            std::fprintf(stderr, "seqdevice: client %d ioctl 0x%lx\n", client.id, command);
        // An error is an answer as well: a negative number in the optional ends the search, and
        // just nullopt passes the request on.
        for (const auto group : {&Model::systemRequest, &Model::clientRequest, &Model::portRequest,
                                 &Model::subscriptionRequest, &Model::queueRequest, &Model::queueClockRequest,
                                 &Model::poolRequest}) {
            if (const std::optional<int> result = (this->*group)(client, command, argument))
                return *result;
        }
        // Printed without tracing too, so a request the model lacks shows up in a test's output.
        std::fprintf(stderr, "seqdevice: ioctl 0x%lx is not modelled\n", command);
        return -ENOTTY;
    }

    // --- the requests, by group ---

    std::optional<int> systemRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_PVERSION: *static_cast<int*>(argument) = SNDRV_SEQ_VERSION; return 0;
#ifdef SNDRV_SEQ_IOCTL_USER_PVERSION
        // Newer alsa-lib tells the protocol version it speaks; older kernel headers do not know it.
        case SNDRV_SEQ_IOCTL_USER_PVERSION: return 0;
#endif
        case SNDRV_SEQ_IOCTL_CLIENT_ID: *static_cast<int*>(argument) = client.id; return 0;
        // Accepted without any effect.
        case SNDRV_SEQ_IOCTL_RUNNING_MODE: return 0;
        case SNDRV_SEQ_IOCTL_SYSTEM_INFO: fillSystemInfo(*static_cast<snd_seq_system_info*>(argument)); return 0;
        default: return std::nullopt;
        }
    }

    std::optional<int> clientRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_GET_CLIENT_INFO: return getClientInfo(*static_cast<snd_seq_client_info*>(argument));
        case SNDRV_SEQ_IOCTL_SET_CLIENT_INFO:
            return setClientInfo(client, *static_cast<const snd_seq_client_info*>(argument));
        case SNDRV_SEQ_IOCTL_QUERY_NEXT_CLIENT: return nextClientInfo(*static_cast<snd_seq_client_info*>(argument));
        default: return std::nullopt;
        }
    }

    std::optional<int> portRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_CREATE_PORT: return createPort(client, *static_cast<snd_seq_port_info*>(argument));
        case SNDRV_SEQ_IOCTL_DELETE_PORT: return deletePort(client, *static_cast<const snd_seq_port_info*>(argument));
        case SNDRV_SEQ_IOCTL_GET_PORT_INFO: return getPortInfo(*static_cast<snd_seq_port_info*>(argument));
        case SNDRV_SEQ_IOCTL_SET_PORT_INFO:
            return setPortInfo(client, *static_cast<const snd_seq_port_info*>(argument));
        case SNDRV_SEQ_IOCTL_QUERY_NEXT_PORT: return nextPortInfo(*static_cast<snd_seq_port_info*>(argument));
        default: return std::nullopt;
        }
    }

    std::optional<int> subscriptionRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_SUBSCRIBE_PORT:
            return subscribe(client, *static_cast<const snd_seq_port_subscribe*>(argument), true);
        case SNDRV_SEQ_IOCTL_UNSUBSCRIBE_PORT:
            return subscribe(client, *static_cast<const snd_seq_port_subscribe*>(argument), false);
        case SNDRV_SEQ_IOCTL_GET_SUBSCRIPTION: return getSubscription(*static_cast<snd_seq_port_subscribe*>(argument));
        case SNDRV_SEQ_IOCTL_QUERY_SUBS: return querySubscriptions(*static_cast<snd_seq_query_subs*>(argument));
        default: return std::nullopt;
        }
    }

    std::optional<int> queueRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_CREATE_QUEUE: return createQueue(client, *static_cast<snd_seq_queue_info*>(argument));
        case SNDRV_SEQ_IOCTL_DELETE_QUEUE:
            return deleteQueue(client, static_cast<const snd_seq_queue_info*>(argument)->queue);
        case SNDRV_SEQ_IOCTL_GET_QUEUE_INFO: return getQueueInfo(*static_cast<snd_seq_queue_info*>(argument));
        default: return std::nullopt;
        }
    }

    std::optional<int> queueClockRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_GET_QUEUE_STATUS: return getQueueStatus(*static_cast<snd_seq_queue_status*>(argument));
        case SNDRV_SEQ_IOCTL_GET_QUEUE_TEMPO: return getQueueTempo(*static_cast<snd_seq_queue_tempo*>(argument));
        case SNDRV_SEQ_IOCTL_SET_QUEUE_TEMPO:
            return setQueueTempo(client, *static_cast<const snd_seq_queue_tempo*>(argument));
        default: return std::nullopt;
        }
    }

    std::optional<int> poolRequest(Client& client, unsigned long command, void* argument)
    {
        switch (command) {
        case SNDRV_SEQ_IOCTL_GET_CLIENT_POOL: return getClientPool(*static_cast<snd_seq_client_pool*>(argument));
        case SNDRV_SEQ_IOCTL_SET_CLIENT_POOL:
            return setClientPool(client, *static_cast<const snd_seq_client_pool*>(argument));
        case SNDRV_SEQ_IOCTL_REMOVE_EVENTS:
            return removeEvents(client, *static_cast<const snd_seq_remove_events*>(argument));
        default: return std::nullopt;
        }
    }

    // --- the system and its clients ---

    void fillSystemInfo(snd_seq_system_info& info) const
    {
        // Limits rather than present counts: ids 0 to 191 make 192 clients, and port numbers 0 to
        // 252 give 252 here. The present counts are the two cur_ fields.
        info.queues = kQueueCount;
        info.clients = kLastClient + 1;
        info.ports = SNDRV_SEQ_ADDRESS_UNKNOWN - 1;
        info.channels = 256;
        info.cur_clients = static_cast<int>(m_clients.size());
        info.cur_queues = static_cast<int>(m_queues.size());
    }

    int getClientInfo(snd_seq_client_info& info)
    {
        const Client* wanted = clientOf(info.client);
        if (wanted == nullptr)
            return -ENOENT;
        fillClientInfo(*wanted, info);
        return 0;
    }

    static int setClientInfo(Client& client, const snd_seq_client_info& info)
    {
        // A client may rename itself but no other.
        if (info.client != client.id)
            return -EPERM;
        client.name = nameOf(info.name, sizeof info.name);
        client.filter = info.filter;
        return 0;
    }

    int nextClientInfo(snd_seq_client_info& info) const
    {
        // Gives the first id above the one passed in, so a caller that starts at -1 and passes
        // back each answer walks through 0, 14, 20, 21, 24 and then the opened clients. ENOENT
        // ends the walk.
        const auto next = m_clients.upper_bound(info.client);
        if (next == m_clients.end())
            return -ENOENT;
        // Clears the fields that fillClientInfo does not set; the id that was asked for has been
        // used by now.
        std::memset(&info, 0, sizeof info);
        fillClientInfo(next->second, info);
        return 0;
    }

    // --- ports ---

    int deletePort(Client& client, const snd_seq_port_info& info)
    {
        if (info.addr.client != client.id)
            return -EPERM;
        if (!client.ports.contains(info.addr.port))
            return -ENOENT;
        // Checked to exist above, since removePort would announce an exit for any number.
        removePort(client, info.addr.port);
        return 0;
    }

    int getPortInfo(snd_seq_port_info& info)
    {
        const Client* owner = clientOf(info.addr.client);
        // A missing client gives ENXIO and a missing port ENOENT, so a caller can tell the two
        // apart.
        if (owner == nullptr)
            return -ENXIO;
        const auto port = owner->ports.find(info.addr.port);
        if (port == owner->ports.end())
            return -ENOENT;
        fillPortInfo(addressOf(info.addr), port->second, info);
        return 0;
    }

    int setPortInfo(Client& client, const snd_seq_port_info& info)
    {
        if (info.addr.client != client.id)
            return -EPERM;
        const auto port = client.ports.find(info.addr.port);
        if (port == client.ports.end())
            return -ENOENT;
        // Changes the description alone: the port's flags stay as they were, and existing
        // subscriptions stay even if the new capabilities would not permit making them.
        port->second.name = nameOf(info.name, sizeof info.name);
        port->second.capability = info.capability;
        port->second.type = info.type;
        port->second.midiChannels = info.midi_channels;
        announce(SNDRV_SEQ_EVENT_PORT_CHANGE, addressOf(info.addr));
        return 0;
    }

    int nextPortInfo(snd_seq_port_info& info)
    {
        const Client* owner = clientOf(info.addr.client);
        if (owner == nullptr)
            return -ENXIO;
        // The port field is an unsigned byte, so a walk that starts at -1 arrives here as 255 and
        // must begin before port 0. After port 0 the next answer is the lowest number above it.
        const auto next = owner->ports.upper_bound(info.addr.port == 255 ? -1 : info.addr.port);
        if (next == owner->ports.end())
            return -ENOENT;
        fillPortInfo({owner->id, next->first}, next->second, info);
        return 0;
    }

    // --- subscriptions ---

    int getSubscription(snd_seq_port_subscribe& request) const
    {
        for (const Subscription& subscription : m_subscriptions) {
            if (subscription.sender == addressOf(request.sender) && subscription.dest == addressOf(request.dest)) {
                request.flags = subscription.flags;
                request.queue = subscription.queue;
                return 0;
            }
        }
        return -ENOENT;
    }

    int querySubscriptions(snd_seq_query_subs& query) const
    {
        std::vector<const Subscription*> found;
        for (const Subscription& subscription : m_subscriptions) {
            // For a read query the root is the sender and the answers are destinations; otherwise
            // the root is the destination and the answers are senders.
            const Address side = query.type == SNDRV_SEQ_QUERY_SUBS_READ ? subscription.sender : subscription.dest;
            if (side == addressOf(query.root))
                found.push_back(&subscription);
        }
        // Set before the index is checked, so the caller learns the count even when the answer is
        // ENOENT. A walk raises the index from 0 until that comes.
        query.num_subs = static_cast<int>(found.size());
        if (query.index < 0 || query.index >= query.num_subs)
            return -ENOENT;
        const Subscription& subscription = *found[static_cast<std::size_t>(query.index)];
        query.addr = seqAddress(query.type == SNDRV_SEQ_QUERY_SUBS_READ ? subscription.dest : subscription.sender);
        query.queue = subscription.queue;
        query.flags = subscription.flags;
        return 0;
    }

    // --- queues ---

    int createQueue(const Client& client, snd_seq_queue_info& info)
    {
        // The lowest free id. The new queue stands at tick 0, stopped, with 96 ticks per quarter
        // and 500'000 microseconds per quarter, which is 120 quarters a minute.
        int id = 0;
        while (id < kQueueCount && m_queues.contains(id))
            ++id;
        if (id == kQueueCount)
            return -ENOMEM;
        Queue& queue = m_queues[id];
        queue.owner = client.id;
        queue.locked = info.locked != 0;
        queue.name = nameOf(info.name, sizeof info.name);
        info.queue = id;
        info.owner = client.id;
        return 0;
    }

    int deleteQueue(const Client& client, int id)
    {
        const auto found = m_queues.find(id);
        if (found == m_queues.end())
            return -EINVAL;
        // The owner alone may delete a queue, whether it is locked or not.
        if (found->second.owner != client.id)
            return -EPERM;
        // Events still waiting are discarded unplayed. Erasing the queue alone would leave their
        // cells counted as used in the owners' pools.
        dropEvents(found->second, [](const Scheduled&) { return true; });
        m_queues.erase(found);
        return 0;
    }

    int getQueueInfo(snd_seq_queue_info& info) const
    {
        const auto found = m_queues.find(info.queue);
        if (found == m_queues.end())
            return -EINVAL;
        info.owner = found->second.owner;
        info.locked = found->second.locked ? 1 : 0;
        copyName(info.name, sizeof info.name, found->second.name);
        return 0;
    }

    int getQueueStatus(snd_seq_queue_status& status) const
    {
        const auto found = m_queues.find(status.queue);
        if (found == m_queues.end())
            return -EINVAL;
        status.events = static_cast<int>(found->second.events.size());
        if (tracing())
            std::fprintf(stderr, "seqdevice: queue %d at %u running %d since %lld, tempo %u ppq %d speed %g\n",
                         status.queue, found->second.tick, found->second.running ? 1 : 0,
                         static_cast<long long>(found->second.base.time_since_epoch().count()), found->second.tempo,
                         found->second.ppq, m_speed);
        // Worked out for this moment; the stored tick is the position at the last rebase, start or
        // jump.
        status.tick = tickNow(found->second);
        status.running = found->second.running ? 1 : 0;
        return 0;
    }

    int getQueueTempo(snd_seq_queue_tempo& tempo) const
    {
        const auto found = m_queues.find(tempo.queue);
        if (found == m_queues.end())
            return -EINVAL;
        tempo.tempo = found->second.tempo;
        tempo.ppq = found->second.ppq;
        // Value and base are equal, a ratio of 1, so no skew is reported.
        tempo.skew_value = 0x10000;
        tempo.skew_base = 0x10000;
        return 0;
    }

    int setQueueTempo(const Client& client, const snd_seq_queue_tempo& tempo)
    {
        const auto found = m_queues.find(tempo.queue);
        if (found == m_queues.end())
            return -EINVAL;
        Queue& queue = found->second;
        if (queue.locked && queue.owner != client.id)
            return -EPERM;
        // tickNow divides by the tempo and dueTime by the resolution, so neither may be zero.
        if (tempo.tempo == 0 || tempo.ppq <= 0)
            return -EINVAL;
        if (queue.running && tempo.ppq != queue.ppq)
            return -EBUSY; // the kernel's answer too
        // Settles the ticks passed under the old tempo before either value changes.
        rebase(queue);
        queue.tempo = tempo.tempo;
        queue.ppq = tempo.ppq;
        m_clockChanged.notify_all();
        return 0;
    }

    // --- pools ---

    int getClientPool(snd_seq_client_pool& pool)
    {
        const Client* wanted = clientOf(pool.client);
        if (wanted == nullptr)
            return -ENOENT;
        pool.output_pool = wanted->outputPool;
        pool.input_pool = wanted->inputPool;
        pool.output_room = wanted->outputRoom;
        // The free cells are derived from the counts in use, so they agree with what write and
        // readiness go by.
        pool.output_free = wanted->outputPool - wanted->outputUsed;
        pool.input_free = wanted->inputPool - static_cast<int>(wanted->fifo.size());
        return 0;
    }

    static int setClientPool(Client& client, const snd_seq_client_pool& pool)
    {
        if (pool.client != client.id)
            return -EPERM;
        if (pool.output_pool > 0)
            client.outputPool = pool.output_pool;
        if (pool.input_pool > 0)
            client.inputPool = pool.input_pool;
        // The room is capped at the pool's size, or the free cells could never reach it: a pool of
        // 100 with a room of 250 gets 100 and is writable once empty. With no room given it is
        // half the pool, rounded up.
        client.outputRoom = pool.output_room > 0 ? std::min(pool.output_room, client.outputPool)
                                                 : (client.outputPool + 1) / 2;
        return 0;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;      // input arrived or pool freed: for blocking reads and writes
    std::condition_variable m_clockChanged; // a queue's events or clock changed
    // Signalled by addRecord, awaited by nextRecord.
    std::condition_variable m_recorded;
    std::map<int, Client> m_clients;
    // From descriptor to client id; the model's own clients do not appear here.
    std::map<int, int> m_fdClients;
    std::map<int, Queue> m_queues;
    // In the order they were made, which is also the order of delivery to a port's subscribers and
    // of the index in querySubscriptions.
    std::vector<Subscription> m_subscriptions;
    std::deque<TonvistaSeqDeviceRecord> m_records;
    double m_speed;
    // The sizes that clients opened from now on start with; setPools changes them.
    int m_defaultOutputPool = 500;
    int m_defaultInputPool = 200;
    std::FILE* m_recordFile = nullptr;
    std::thread m_clock;
};

// Made on first use and never destroyed: its clock thread may run until the process ends.
Model& model()
{
    static Model* const instance = new Model;
    return *instance;
}

snd_seq_event keyboardEvent(int type, int channel)
{
    snd_seq_event event{};
    event.type = static_cast<snd_seq_event_type_t>(type);
    // The channel is the first byte of note and of controller data alike, so setting it through
    // `note` serves both kinds of event.
    event.data.note.channel = static_cast<unsigned char>(channel);
    return event;
}

} // namespace

// Decided once, at the first call: the exact value "kernel" turns the model off, and an unset
// variable or any other value leaves it on.
bool modelActive()
{
    static const bool active = [] {
        const char* choice = std::getenv("TONVISTA_SEQDEVICE");
        return choice == nullptr || std::strcmp(choice, "kernel") != 0;
    }();
    return active;
}

bool isModelFd(int fd)
{
    // The range is checked before the table is read. Neither this nor modelActive creates the
    // model, so asking about an ordinary file starts no clock thread.
    return fd >= 0 && static_cast<std::size_t>(fd) < kFdTableSize && g_modelFds[static_cast<std::size_t>(fd)];
}

int openClient(int flags) { return model().open(flags); }
void closeClient(int fd) { model().close(fd); }
int clientIoctl(int fd, unsigned long request, void* argument) { return model().ioctl(fd, request, argument); }
ssize_t clientRead(int fd, void* buffer, std::size_t size) { return model().read(fd, buffer, size); }
ssize_t clientWrite(int fd, const void* buffer, std::size_t size) { return model().write(fd, buffer, size); }
short clientReadiness(int fd, short wanted) { return model().readiness(fd, wanted); }

} // namespace tonvista::seqdevice

using tonvista::seqdevice::keyboardEvent;
using tonvista::seqdevice::model;

extern "C" {

// Default visibility and C linkage let a test find this function and those below by their plain
// names with dlsym.
__attribute__((visibility("default"))) int tonvista_seqdevice_next_record(TonvistaSeqDeviceRecord* record,
                                                                          int milliseconds)
{
    return model().nextRecord(record, milliseconds);
}

__attribute__((visibility("default"))) int tonvista_seqdevice_add_synth_port(const char* name)
{
    return model().addSynthPort(name);
}

__attribute__((visibility("default"))) int tonvista_seqdevice_remove_synth_port(int port)
{
    return model().removeSynthPort(port);
}

__attribute__((visibility("default"))) int tonvista_seqdevice_keyboard_note(int keyboard, int channel, int note,
                                                                            int velocity)
{
    snd_seq_event event = keyboardEvent(SNDRV_SEQ_EVENT_NOTEON, channel);
    event.data.note.note = static_cast<unsigned char>(note);
    event.data.note.velocity = static_cast<unsigned char>(velocity);
    return model().keyboardSend(keyboard, event);
}

__attribute__((visibility("default"))) int tonvista_seqdevice_keyboard_control(int keyboard, int channel,
                                                                               int controller, int value)
{
    snd_seq_event event = keyboardEvent(SNDRV_SEQ_EVENT_CONTROLLER, channel);
    event.data.control.param = static_cast<unsigned int>(controller);
    event.data.control.value = value;
    return model().keyboardSend(keyboard, event);
}

__attribute__((visibility("default"))) void tonvista_seqdevice_keyboard_unplug(int keyboard)
{
    model().unplugKeyboard(keyboard);
}

__attribute__((visibility("default"))) void tonvista_seqdevice_keyboard_plug(int keyboard)
{
    model().plugKeyboard(keyboard);
}

__attribute__((visibility("default"))) void tonvista_seqdevice_set_speed(double speed) { model().setSpeed(speed); }

__attribute__((visibility("default"))) void tonvista_seqdevice_set_output_pool(int cells)
{
    model().setPools(cells, 0);
}

__attribute__((visibility("default"))) void tonvista_seqdevice_set_input_pool(int cells)
{
    model().setPools(0, cells);
}

} // extern "C"
