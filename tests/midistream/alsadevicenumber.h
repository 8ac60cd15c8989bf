// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/alsa/alsaports.h"

#include "tests/support/alsareceiverprocess.h"

#include <vector>

namespace tonvista::midigen::testing {

/// The device number of a receiving port, -1 when it is not counted.
inline int deviceNumberOf(const ReceiverPort& port)
{
    const std::vector<AlsaPort> ports = listAlsaOutputPorts().valueOr({});
    for (std::size_t index = 0; index < ports.size(); ++index) {
        if (ports[index].client == port.client && ports[index].port == port.port)
            return static_cast<int>(index);
    }
    return -1;
}

} // namespace tonvista::midigen::testing
