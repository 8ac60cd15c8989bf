// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midioutputs.h"

#include <memory>

namespace tonvista::midigen {

/// outputs.openStream() into a stream the test keeps: on success stream holds the open stream,
/// otherwise it is empty; gives the status of the open.
inline MidiStatus openStreamInto(MidiOutputs& outputs, int deviceId, QObject* receiver,
                                 std::unique_ptr<MidiStream>& stream)
{
    stream.reset();
    utils::Result<std::unique_ptr<MidiStream>, MidiError> opened = outputs.openStream(deviceId, receiver);
    if (!opened)
        return utils::Failure{opened.reason()};
    stream = std::move(opened).value();
    return {};
}

} // namespace tonvista::midigen
