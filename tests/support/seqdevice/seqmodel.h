// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/seqdevice/seqdevicecontrol.h"

#include <poll.h>
#include <sys/types.h>

#include <cstddef>

namespace tonvista::seqdevice {

/// Whether the model answers for /dev/snd/seq (not with TONVISTA_SEQDEVICE=kernel).
[[nodiscard]] bool modelActive();

/// Whether `fd` is a client of the model; lock-free, so that a process between fork and exec can ask.
[[nodiscard]] bool isModelFd(int fd);

/// The device node's side: a new client for an open with these flags, as the kernel's open of
/// /dev/snd/seq makes one; its descriptor, or -1 with errno.
int openClient(int flags);
/// The client's end, as the last close of its descriptor.
void closeClient(int fd);
/// The client's ioctl: 0, or -1 with errno.
int clientIoctl(int fd, unsigned long request, void* argument);
/// Reads whole events from the client's input, or -1 with errno.
ssize_t clientRead(int fd, void* buffer, std::size_t size);
/// Takes whole events for the client's output, or -1 with errno.
ssize_t clientWrite(int fd, const void* buffer, std::size_t size);
/// The poll events (POLLIN, POLLOUT) the client has now of `wanted`; clears the descriptor's
/// wake-up, which every later change sets again.
short clientReadiness(int fd, short wanted);

} // namespace tonvista::seqdevice
