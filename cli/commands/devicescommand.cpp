// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/devicescommand.h"

#include "cli/frame/commandline.h"
#include "midigen/stream/default/sounddevices.h"
#include "midigen/stream/midioutputs.h"

#include <QCommandLineParser>

namespace tonvista::cli {

namespace {

using midigen::kEmbeddedSynthesizer;

// Lists the MIDI outputs as number and name, with the embedded synthesizer ahead of the system's
// ports. outputDevices builds the list and fixes the numbering, runDevicesCommand prints it one
// device a line, and outputDeviceSummary joins such a list into a single line.
const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli devices\n"
    "\n"
    "Lists the MIDI output devices, one a line: its number, a tab, its name.\n"
    "First -1, the embedded synthesizer (FluidSynth with a General MIDI\n"
    "SoundFont, the default of play), named with its SoundFont; then 0, 1, ...\n"
    "the ALSA sequencer ports that take MIDI, each as \"client:port\". The\n"
    "numbers change when hardware comes or goes; play --device takes the name\n"
    "as well.\n"
    "\n"
    "Options:\n"
    "  -h, --help  Show this help.\n");

} // namespace

std::vector<OutputDevice> outputDevices(midigen::MidiOutputs& system)
{
    // The synthesizer is listed even when there are no ports.
    std::vector<OutputDevice> devices{{kEmbeddedSynthesizer, system.deviceName(kEmbeddedSynthesizer)}};
    const QStringList ports = system.outputDeviceNames();
    // A port's number is its position in the list just fetched, so it holds only for that list.
    for (int number = 0; number < ports.size(); ++number)
        devices.push_back({number, ports[number]});
    return devices;
}

QString outputDeviceSummary(const std::vector<OutputDevice>& devices)
{
    QStringList items;
    // The number is filled in first, so a percent sign in a device name is never taken for a
    // placeholder.
    for (const OutputDevice& device : devices)
        items.append(QStringLiteral("%1 (%2)").arg(device.number).arg(device.name));
    return items.join(QStringLiteral(", "));
}

int runDevicesCommand(const QStringList& arguments, const CliContext& context)
{
    QCommandLineParser parser;
    if (const auto parsed = parseCommandLine(parser, arguments, kHelp, context); !parsed)
        return parsed.reason().code;
    if (!parser.positionalArguments().isEmpty())
        return context.usageError(QStringLiteral("devices takes no arguments (see --help)"));
    // Availability is checked before any device is asked for, so its reason becomes the message
    // instead of a list being printed.
    if (const utils::Status present = midigen::SoundDevices::instance().availability(); !present)
        return context.failure(present.reason());
    QString text;
    // The lines are gathered first and printed in one call.
    for (const OutputDevice& device : outputDevices(midigen::MidiOutputs::instance()))
        text += QStringLiteral("%1\t%2\n").arg(device.number).arg(device.name);
    context.print(text);
    return kExitOk;
}

} // namespace tonvista::cli
