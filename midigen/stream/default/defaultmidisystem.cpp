// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/default/defaultmidisystem.h"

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

// Serves requests for MIDI devices by number, sending them to the embedded synthesizer or to an
// ALSA port. Port numbers are indexes into m_listed, a listing that ports() takes when there is
// none and listPorts() replaces for outputDeviceNames(). Results are MidiResult codes that carry
// no explanation, so openOutput() stores the text of a failed open, and unavailableReason() looks
// it up later. m_mutex guards the listing and that record, and is not held while ports are listed
// for outputDeviceNames() or opened.
QString noSuchDevice(int deviceId, std::size_t portCount)
{
    // For device 5 with 3 ports the text ends in "-1 (the embedded synthesizer) and 0 to 2 (ALSA
    // ports)." With no ports the second part is left out, which also keeps portCount - 1 from
    // wrapping around.
    return QStringLiteral("There is no MIDI output device %1: the devices are -1 (the embedded synthesizer)%2.")
        .arg(deviceId)
        .arg(portCount == 0 ? QString() : QStringLiteral(" and 0 to %1 (ALSA ports)").arg(portCount - 1));
}

} // namespace

// The listing that device numbers refer to: the one taken for the request at hand, or a new one when
// there is none yet.
utils::Result<std::vector<AlsaPort>> DefaultMidiDevices::ports()
{
    const std::lock_guard lock(m_mutex);
    // Success and failure are both kept, so a failed listing is not tried again until listPorts()
    // runs.
    if (!m_listed)
        m_listed = listAlsaOutputPorts();
    return *m_listed;
}

// A new listing, which the device numbers of this request refer to from now on.
utils::Result<std::vector<AlsaPort>> DefaultMidiDevices::listPorts()
{
    // Only storing the result needs the lock; listing outside it does not hold up threads that
    // read the old one.
    utils::Result<std::vector<AlsaPort>> listed = listAlsaOutputPorts();
    const std::lock_guard lock(m_mutex);
    m_listed = listed;
    return listed;
}

// The ALSA port that device number `deviceId` (0 ..) names in the request's listing; none for any
// other number.
std::optional<AlsaPort> DefaultMidiDevices::portOf(int deviceId)
{
    if (deviceId < 0)
        return std::nullopt;
    // The local copy can be moved from below without touching m_listed. A failed listing becomes
    // an empty vector, in which no number is found.
    std::vector<AlsaPort> listed = ports().valueOr({});
    if (static_cast<std::size_t>(deviceId) >= listed.size())
        return std::nullopt;
    return std::move(listed[static_cast<std::size_t>(deviceId)]);
}

int DefaultMidiDevices::outputDeviceCount()
{
    // Counts ports only, not the embedded synthesizer; a failed listing counts as 0.
    return static_cast<int>(ports().valueOr({}).size());
}

MidiResult DefaultMidiDevices::probe(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer)
        return EmbeddedSynth::instance().waitUntilLoaded() ? MidiResult::Ok : MidiResult::NotAvailable;
    // Ok means that the number is in the listing, not that the port will open.
    return portOf(deviceId) ? MidiResult::Ok : MidiResult::BadDeviceId;
}

MidiResult DefaultMidiDevices::openOutput(int deviceId, std::unique_ptr<MidiStreamOutput>& output)
{
    // Emptied first, so that each error return leaves output empty as MidiDevices::openOutput()
    // promises. An output the caller still held here is also destroyed before the new one is
    // claimed or opened.
    output.reset();
    if (deviceId == kEmbeddedSynthesizer) {
        EmbeddedSynth& synth = EmbeddedSynth::instance();
        if (!synth.waitUntilLoaded())
            return MidiResult::NotAvailable;
        // Comes after the loading check, so a failed load never leaves the synthesizer claimed.
        if (!synth.claim())
            return MidiResult::Allocated;
        output = std::make_unique<SynthStreamOutput>(synth);
        return MidiResult::Ok;
    }
    const std::optional<AlsaPort> target = portOf(deviceId);
    if (!target)
        return MidiResult::BadDeviceId;
    const AlsaPort& port = *target;
    utils::Result<std::unique_ptr<AlsaStreamOutput>> opened = AlsaStreamOutput::open(port);
    {
        // Kept for unavailableReason(): the port itself is listed, so only the open can say why.
        const std::lock_guard lock(m_mutex);
        // The record is for one port, the last that failed. A success clears it only when the
        // names match: opening port B does not hide that port A failed.
        if (!opened) {
            m_openFailedPort = port.name;
            m_openError = utils::reasonText(opened.reason());
        } else if (m_openFailedPort == port.name) {
            m_openFailedPort.clear();
        }
    }
    if (!opened)
        return MidiResult::NotAvailable;
    output = std::move(opened).value();
    return MidiResult::Ok;
}

QString DefaultMidiDevices::deviceName(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer) {
        const QString soundFont = EmbeddedSynth::instance().soundFontName();
        return soundFont.isEmpty() ? QStringLiteral("Embedded synthesizer (FluidSynth, no SoundFont)")
                                   : QStringLiteral("Embedded synthesizer (FluidSynth, %1)").arg(soundFont);
    }
    const std::optional<AlsaPort> port = portOf(deviceId);
    return port ? port->name : QString();
}

QStringList DefaultMidiDevices::outputDeviceNames()
{
    QStringList names;
    // Takes a new listing, so numbers a caller got from an earlier one may now mean other ports.
    for (const AlsaPort& port : listPorts().valueOr({}))
        names.append(port.name);
    return names;
}

QString DefaultMidiDevices::unavailableReason(int deviceId)
{
    if (deviceId == kEmbeddedSynthesizer)
        return utils::reasonText(EmbeddedSynth::instance().loadStatus().reason());
    const utils::Result<std::vector<AlsaPort>> listed = ports();
    if (!listed)
        return utils::reasonText(listed.reason());
    if (deviceId >= 0 && static_cast<std::size_t>(deviceId) < listed->size()) {
        // ports() above locks and releases the same non-recursive mutex, so this lock must not be
        // taken before that call.
        const std::lock_guard lock(m_mutex);
        // An empty string means that no failed open is on record for this listed port.
        return (*listed)[static_cast<std::size_t>(deviceId)].name == m_openFailedPort ? m_openError : QString();
    }
    return noSuchDevice(deviceId, listed->size());
}

void DefaultMidiDevices::startLoading()
{
    EmbeddedSynth::instance().startLoading();
}

bool DefaultMidiDevices::isLoading()
{
    return EmbeddedSynth::instance().isLoading();
}

void DefaultMidiDevices::waitUntilLoaded()
{
    (void)EmbeddedSynth::instance().waitUntilLoaded();
}

MidiDevices& defaultMidiDevices()
{
    // Built on the first call, with initialization that is thread-safe in C++. All callers share
    // this object, and so one listing and one record of a failed open.
    static DefaultMidiDevices devices;
    return devices;
}

} // namespace tonvista::midigen
