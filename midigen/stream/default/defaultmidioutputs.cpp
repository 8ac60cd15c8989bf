// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/default/defaultmidioutputs.h"

#include "midigen/stream/alsa/alsaports.h"
#include "midigen/stream/alsa/alsastreamoutput.h"
#include "midigen/stream/synth/embeddedsynth.h"
#include "midigen/stream/synth/synthstreamoutput.h"
#include "utils/reasontext.h"

#include <optional>
#include <utility>
#include <vector>

namespace tonvista::midigen {

namespace {

// Opens MIDI outputs by device number, either the embedded synthesizer or an ALSA port. A port's
// number is its index in the listing kept in m_listed, which ports() fills on first use and
// outputDeviceNames() replaces through listPorts(). probe(), openOutput() and deviceName() look
// ports up with portOf(), while availability() reads the listing itself so that it can pass on why
// listing failed. openOutput() records the name and reason of a failed open under m_mutex, and
// availability() reports them afterwards.
utils::Reason noSuchDevice(int deviceId, std::size_t portCount)
{
    // The text argument is the highest valid port number: 3 ports give "2". With no ports it stays
    // empty, since portCount - 1 would wrap around.
    return utils::Reason(utils::ReasonCode::NoSuchDevice,
                         {portCount == 0 ? std::string() : std::to_string(portCount - 1)}, deviceId);
}

} // namespace

// The listing that device numbers refer to: the one taken for the request at hand, or a new one when
// there is none yet.
utils::Result<std::vector<AlsaPort>> DefaultMidiOutputs::ports()
{
    const std::lock_guard lock(m_mutex);
    // A failed listing is kept as well, so the failure is returned again until listPorts()
    // replaces it.
    if (!m_listed)
        m_listed = listAlsaOutputPorts();
    // The copy is made while the lock is still held, so callers can use theirs without locking.
    return *m_listed;
}

// A new listing, which the device numbers of this request refer to from now on.
utils::Result<std::vector<AlsaPort>> DefaultMidiOutputs::listPorts()
{
    // The ports are listed before the lock is taken, so other threads can go on using the old
    // listing meanwhile.
    utils::Result<std::vector<AlsaPort>> listed = listAlsaOutputPorts();
    const std::lock_guard lock(m_mutex);
    m_listed = listed;
    return listed;
}

// The ALSA port that device number `deviceId` (0 ..) names in the request's listing; none for any
// other number.
std::optional<AlsaPort> DefaultMidiOutputs::portOf(int deviceId)
{
    if (deviceId < 0)
        return std::nullopt;
    // A failed listing counts as an empty one, so no number matches.
    std::vector<AlsaPort> listed = ports().valueOr({});
    if (static_cast<std::size_t>(deviceId) >= listed.size())
        return std::nullopt;
    // Moving is fine because ports() returned a copy; m_listed keeps its entry.
    return std::move(listed[static_cast<std::size_t>(deviceId)]);
}

int DefaultMidiOutputs::outputDeviceCount()
{
    return static_cast<int>(ports().valueOr({}).size());
}

MidiStatus DefaultMidiOutputs::probe(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer) {
        if (!EmbeddedSynth::instance().waitUntilLoaded())
            return utils::Failure{MidiError::NotAvailable};
        return {};
    }
    // For a port only the number is checked. Nothing is opened, so openOutput() can still fail
    // with NotAvailable.
    if (!portOf(deviceId))
        return utils::Failure{MidiError::BadDeviceId};
    return {};
}

utils::Result<std::unique_ptr<MidiStreamOutput>, MidiError> DefaultMidiOutputs::openOutput(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer) {
        EmbeddedSynth& synth = EmbeddedSynth::instance();
        if (!synth.waitUntilLoaded())
            return utils::Failure{MidiError::NotAvailable};
        // Claimed only after loading has succeeded, so the NotAvailable return above leaves no
        // claim behind.
        if (!synth.claim())
            return utils::Failure{MidiError::Allocated};
        return std::unique_ptr<MidiStreamOutput>(std::make_unique<SynthStreamOutput>(synth));
    }
    const std::optional<AlsaPort> target = portOf(deviceId);
    if (!target)
        return utils::Failure{MidiError::BadDeviceId};
    const AlsaPort& port = *target;
    utils::Result<std::unique_ptr<AlsaStreamOutput>> opened = AlsaStreamOutput::open(port);
    {
        // Kept for availability(): the port itself is listed, so only the open can say why.
        const std::lock_guard lock(m_mutex);
        // One failure is remembered at a time. If port A fails and port B then opens, A's record
        // stays; it goes when A itself opens, or is overwritten when another port fails.
        if (!opened) {
            m_openFailedPort = port.name;
            m_openError = opened.reason();
        } else if (m_openFailedPort == port.name) {
            m_openFailedPort.clear();
        }
    }
    if (!opened)
        return utils::Failure{MidiError::NotAvailable};
    return std::unique_ptr<MidiStreamOutput>(std::move(opened).value());
}

QString DefaultMidiOutputs::deviceName(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer) {
        const QString soundFont = EmbeddedSynth::instance().soundFontName();
        return soundFont.isEmpty() ? QStringLiteral("Embedded synthesizer (FluidSynth, no SoundFont)")
                                   : QStringLiteral("Embedded synthesizer (FluidSynth, %1)").arg(soundFont);
    }
    const std::optional<AlsaPort> port = portOf(deviceId);
    return port ? port->name : QString();
}

QStringList DefaultMidiOutputs::outputDeviceNames()
{
    QStringList names;
    // Entry i of the result is device number i from here on. A failed listing gives an empty list,
    // and availability() can then tell why.
    for (const AlsaPort& port : listPorts().valueOr({}))
        names.append(port.name);
    return names;
}

utils::Status DefaultMidiOutputs::availability(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer)
        return EmbeddedSynth::instance().loadStatus();
    const utils::Result<std::vector<AlsaPort>> listed = ports();
    // Without a listing no port number can be judged, so the listing's own reason comes before any
    // check of the number.
    if (!listed)
        return utils::Failure{listed.reason()};
    if (deviceId >= 0 && static_cast<std::size_t>(deviceId) < listed->size()) {
        // Locked only here, after ports() has released the mutex: m_mutex is not recursive, so
        // holding it across that call would deadlock.
        const std::lock_guard lock(m_mutex);
        // Compared by name, not number, so the record still fits its port when a new listing has
        // renumbered the ports.
        if ((*listed)[static_cast<std::size_t>(deviceId)].name == m_openFailedPort)
            return utils::Failure{m_openError};
        return {};
    }
    return utils::Failure{noSuchDevice(deviceId, listed->size())};
}

void DefaultMidiOutputs::startLoading()
{
    EmbeddedSynth::instance().startLoading();
}

bool DefaultMidiOutputs::isLoading()
{
    return EmbeddedSynth::instance().isLoading();
}

void DefaultMidiOutputs::waitUntilLoaded()
{
    (void)EmbeddedSynth::instance().waitUntilLoaded();
}

} // namespace tonvista::midigen
