// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/outputoption.h"

#include "app/settings/savedoptions.h"
#include "app/widgets/statusnote.h"
#include "midigen/stream/midioutputs.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tonvista::app {

using midigen::kEmbeddedSynthesizer;

OutputOption::OutputOption(SavedOptions& saved, StatusNote& note)
    : m_saved(saved)
    , m_note(note)
{
}

int OutputOption::device()
{
    const QString& outputPort = m_saved.choices().outputPort;
    if (outputPort.isEmpty())
        return kEmbeddedSynthesizer;
    // Looked up by name each time: the ports' numbers change as others come and go.
    const int device = static_cast<int>(midigen::MidiOutputs::instance().outputDeviceNames().indexOf(outputPort));
    const QString missing = tr("De MIDI-uitvoer \"%1\" is er niet meer; de ingebouwde synthesizer speelt.")
                                .arg(outputPort);
    if (device >= 0) {
        if (m_note.text() == missing)
            m_note.show(QString()); // the port is back
        return device;
    }
    // The choice stays, in the file too: the port may come back.
    if (m_note.text() != missing)
        m_note.show(missing);
    return kEmbeddedSynthesizer;
}

void OutputOption::fillMenu(QMenu& menu, QActionGroup& group)
{
    const QString& outputPort = m_saved.choices().outputPort;
    const auto add = [&](const QString& text, const QString& port, const QString& tip, bool chosen) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(chosen);
        action->setToolTip(tip);
        action->setActionGroup(&group);
        connect(action, &QAction::triggered, this, [this, port] { choose(port); });
    };
    midigen::MidiOutputs& system = midigen::MidiOutputs::instance();
    const QStringList ports = system.outputDeviceNames();
    // A kept port that is not there plays on the synthesizer, so that is the one checked.
    add(tr("Ingebouwde synthesizer"), QString(), system.deviceName(kEmbeddedSynthesizer),
        outputPort.isEmpty() || !ports.contains(outputPort));
    for (const QString& port : ports) {
        if (!port.isEmpty())
            add(port, port, port, port == outputPort);
    }
}

void OutputOption::choose(const QString& port)
{
    m_saved.choices().outputPort = port;
    m_note.show(QString());
    m_saved.save();
}

} // namespace tonvista::app
