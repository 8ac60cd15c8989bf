// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaports.h"

#include "midigen/stream/alsa/alsaopenerror.h"
#include "midigen/stream/alsa/alsasequencer.h"

#include <alsa/asoundlib.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace tonvista::midigen {

namespace {

void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...)
{
}

constexpr unsigned int kWritable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
constexpr unsigned int kReadable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
// Newer kernels mark the unused group ports of MIDI 2.0 devices so (older headers lack the name).
constexpr unsigned int kInactive = 1U << 8;
// The kernel's Midi Through client (snd-seq-dummy) has this number.
constexpr int kThroughClient = 14;

// The ports with these capabilities, of clients other than the system's and
// this process's own (its keyboard input port would otherwise be offered as
// an output, and playing into it would light the keys it plays).
utils::Result<std::vector<AlsaPort>> listAlsaPorts(unsigned int wanted)
{
    int error = 0;
    const AlsaSequencer sequencer = openAlsaSequencer(SND_SEQ_OPEN_OUTPUT, &error);
    if (!sequencer)
        return utils::Failure{alsaSequencerError(error)};
    std::vector<AlsaPort> ports;
    const int ownClient = snd_seq_client_id(sequencer.get());
    const int ownProcess = static_cast<int>(getpid());

    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(sequencer.get(), client) >= 0) {
        const int clientId = snd_seq_client_info_get_client(client);
        if (clientId == SND_SEQ_CLIENT_SYSTEM || clientId == ownClient
            || snd_seq_client_info_get_pid(client) == ownProcess)
            continue;
        snd_seq_port_info_set_client(port, clientId);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(sequencer.get(), port) >= 0) {
            const unsigned int capability = snd_seq_port_info_get_capability(port);
            if ((capability & wanted) != wanted || (capability & (SND_SEQ_PORT_CAP_NO_EXPORT | kInactive)) != 0)
                continue;
            ports.push_back({clientId, snd_seq_port_info_get_port(port),
                                  QStringLiteral("%1:%2").arg(QString::fromUtf8(snd_seq_client_info_get_name(client)),
                                                              QString::fromUtf8(snd_seq_port_info_get_name(port)))});
        }
    }
    // Midi Through plays into nothing unless something is connected to it: a valid choice, never
    // the first one.
    std::stable_partition(ports.begin(), ports.end(), [](const AlsaPort& listed) { return listed.client != kThroughClient; });
    return ports;
}

} // namespace

void silenceAlsaLog()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(&ignoreAlsaMessage); });
}

utils::Result<std::vector<AlsaPort>> listAlsaOutputPorts() { return listAlsaPorts(kWritable); }

utils::Result<std::vector<AlsaPort>> listAlsaInputSources() { return listAlsaPorts(kReadable); }

} // namespace tonvista::midigen
