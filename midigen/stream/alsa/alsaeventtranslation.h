// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/alsa/alsatypes.h"

#include <optional>

namespace tonvista::midigen {

/// The ALSA sequencer event that plays one stream event on a queue at an absolute tick: note on (also
/// with velocity 0, as the buffer has it), note off, key pressure, controller, program change, channel
/// pressure or pitch bend (centred on 0) on the event's channel. Source and destination are left for
/// the caller. Nothing for events that are not short channel messages.
[[nodiscard]] std::optional<snd_seq_event_t> alsaEventFor(const StreamEvent& event, int queue, unsigned int tick);

/// Sets the event's source port (of our client) and destination port (alsa-lib's macros for this do
/// not compile warning-free).
void setAlsaRoute(snd_seq_event_t& event, int sourcePort, int destinationClient, int destinationPort);
/// Schedules the event on the queue at an absolute tick.
void setAlsaTick(snd_seq_event_t& event, int queue, unsigned int tick);
/// Makes the event go out at once, bypassing every queue.
void setAlsaDirect(snd_seq_event_t& event);

/// Whether the event is the system's announcement that the port client:port is gone: its own exit,
/// or the exit of its client. Only the system announce port sends these.
[[nodiscard]] bool announcesPortGone(const snd_seq_event_t& event, int client, int port);

} // namespace tonvista::midigen
