// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// alsa-lib's sequencer handle and event, declared as alsa-lib declares them, so that the headers of
// the ALSA libraries do not bring in alsa-lib's functions. The .cpp files that use them, and callers
// that fill in or read an event's fields, include <alsa/asoundlib.h> themselves.
using snd_seq_t = struct _snd_seq;
using snd_seq_event_t = struct snd_seq_event;
