// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/stream/midistream.h"
#include "midigen/stream/midistreamoutput.h"
#include "utils/result.h"

#include <QString>
#include <QStringList>

#include <memory>

class QObject;

namespace tonvista::midigen {

/// The system's MIDI outputs: device count, probe and stream open. The device gives what plays a
/// stream (a MidiStreamOutput); the stream around it is made here, on the caller's side, so its
/// notifications are the caller's own events even when the outputs live in a loaded module. One
/// instance serves the process: each program's main sets where it comes from, tests install theirs.
class MidiOutputs {
public:
    virtual ~MidiOutputs();

    /// midiOutGetNumDevs: the number N of devices 0 .. N-1 (the ALSA ports present now). Device -1, the
    /// embedded synthesizer, is not counted: it exists beside them.
    [[nodiscard]] virtual int outputDeviceCount() = 0;

    /// midiOutOpen + midiOutClose without a callback: whether a stream could be opened on the device
    /// now. Ok, BadDeviceId or NotAvailable; posts nothing. Waits for the embedded synthesizer to load;
    /// a load that failed is tried again, at most once a second.
    [[nodiscard]] virtual MidiStatus probe(int deviceId) = 0;

    /// What plays a stream on the device, for openStream(): BadDeviceId, NotAvailable or Allocated (the
    /// embedded synthesizer plays one stream at a time) when there is none. Waits for the embedded
    /// synthesizer to load, as probe() does.
    [[nodiscard]] virtual utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> openOutput(int deviceId) = 0;

    /// midiStreamOpen: opens a stream on the device with its notifications posted to receiver (which
    /// must not be null), and posts Open; otherwise posts nothing: InvalidParameter (no receiver), or
    /// why openOutput() gave no output.
    [[nodiscard]] utils::Result<std::unique_ptr<MidiStream>, MidiError> openStream(int deviceId, QObject* receiver);

    /// The device's name for listings: "Embedded synthesizer (FluidSynth, FluidR3_GM.sf2)" for -1,
    /// "client:port name" for an ALSA port; empty for a number without a device.
    [[nodiscard]] virtual QString deviceName(int deviceId) = 0;

    /// deviceName() of the devices 0 .. N-1, from one look at them, so that names and numbers agree.
    [[nodiscard]] virtual QStringList outputDeviceNames();

    /// Whether the device plays: ok, or why probe(deviceId) fails, or why the last stream opened on the
    /// device failed to open when none has opened on it since, as one sentence naming what to install
    /// or set. Tries no failed load of the embedded synthesizer again: it says why the last one failed.
    [[nodiscard]] virtual utils::Status availability(int deviceId) = 0;

    /// Starts loading the embedded synthesizer on a worker thread, if not yet started; returns at once.
    /// Programs call it at start-up so the first request does not wait.
    virtual void startLoading() {}
    /// Whether the embedded synthesizer is still loading, so a request now would wait for it.
    [[nodiscard]] virtual bool isLoading() { return false; }
    /// Starts loading if needed (a failed load again, as probe() does) and waits until the embedded
    /// synthesizer is loaded or has failed.
    virtual void waitUntilLoaded() {}

    /// Gives the process's outputs when none are installed, reached on each use and not before.
    using Source = MidiOutputs& (*)();

    /// The outputs in use: the installed ones, else those of the source, else outputs without any
    /// device. Each program's main sets the system's own source; tests install theirs.
    [[nodiscard]] static MidiOutputs& instance();
    /// Installs outputs for the whole process (nullptr returns to the source's) and returns those
    /// installed before (nullptr for none). The caller keeps ownership.
    static MidiOutputs* install(MidiOutputs* outputs);
    /// Sets the source (nullptr for none) and returns the one set before.
    static Source setSource(Source source);
};

/// Installs outputs for its lifetime: `ScopedMidiOutputs use(virtualSystem);` in a test.
class ScopedMidiOutputs {
public:
    explicit ScopedMidiOutputs(MidiOutputs& outputs) : m_previous(MidiOutputs::install(&outputs)) {}
    ~ScopedMidiOutputs() { MidiOutputs::install(m_previous); }
    ScopedMidiOutputs(const ScopedMidiOutputs&) = delete;
    ScopedMidiOutputs& operator=(const ScopedMidiOutputs&) = delete;

private:
    MidiOutputs* m_previous;
};

} // namespace tonvista::midigen
