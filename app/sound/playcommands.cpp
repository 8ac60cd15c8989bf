// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/playcommands.h"

#include "chords/theory/notetables.h"
#include "chords/keyboard/playstrings.h"
#include "midigen/stream/midistream.h"
#include "midigen/tmidigen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>

namespace tonvista::app {

namespace {

constexpr int kReverb = 100;
// How often the window looks whether the synthesizer has loaded: soon enough
// for a note to follow the failure at once, seldom enough to cost nothing.
constexpr int kLoadWatchMilliseconds = 200;

// A busy cursor for as long as a play command waits for the synthesizer to load.
class BusyWhileLoading {
public:
    BusyWhileLoading() : m_busy(midigen::MidiSystem::instance().isLoading())
    {
        if (!m_busy)
            return;
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // Lets the cursor reach the screen before the wait; clicks wait for after it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~BusyWhileLoading()
    {
        if (m_busy)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyWhileLoading(const BusyWhileLoading&) = delete;
    BusyWhileLoading& operator=(const BusyWhileLoading&) = delete;

private:
    bool m_busy;
};

} // namespace

PlayCommands::PlayCommands(QMainWindow& window, StatusNote& note)
    : m_toneGenerator(new midigen::TMidiGen(&window)), m_soundStatus(note)
{
    m_toneGenerator->setObjectName(QStringLiteral("MidiGen1"));
    m_toneGenerator->setReverb(kReverb);
    m_toneGenerator->setSustain(true);
}

PlayCommands::~PlayCommands() { delete m_toneGenerator; }

void PlayCommands::stop() { m_toneGenerator->Stop(); }

void PlayCommands::watchSynthesizerLoad(std::function<int()> device)
{
    m_device = std::move(device);
    if (!midigen::MidiSystem::instance().isLoading()) {
        sayWhySynthesizerIsSilent();
        return;
    }
    if (m_loadWatch != nullptr)
        return;
    // The load goes on on its own thread; asking why it failed before it ends would wait for it.
    m_loadWatch = new QTimer(m_toneGenerator);
    m_loadWatch->setInterval(kLoadWatchMilliseconds);
    QObject::connect(m_loadWatch, &QTimer::timeout, m_toneGenerator, [this] {
        if (midigen::MidiSystem::instance().isLoading())
            return;
        m_loadWatch->deleteLater();
        m_loadWatch = nullptr;
        sayWhySynthesizerIsSilent();
    });
    m_loadWatch->start();
}

void PlayCommands::sayWhySynthesizerIsSilent()
{
    if (!m_device || m_device() != midigen::kEmbeddedSynthesizer)
        return;
    const QString reason = midigen::MidiSystem::instance().unavailableReason(midigen::kEmbeddedSynthesizer);
    if (!reason.isEmpty())
        m_soundStatus.showNoSound(reason);
}

void PlayCommands::play(Style style, const chords::LitKeys& keys, int instrumentPosition, int device)
{
    const bool block = style == Style::Block;
    const std::string text = block ? chords::blockPlayString(keys) : chords::arpeggioPlayString(keys);
    // The output chosen in the options menu; a stream that plays keeps its own.
    if (device != m_toneGenerator->deviceId())
        (void)m_toneGenerator->SetDevice(device);
    const auto position = static_cast<std::size_t>(std::clamp(instrumentPosition, 0, static_cast<int>(chords::instrumentmap.size()) - 1));
    m_toneGenerator->setInstrument(chords::instrumentmap[position]);
    m_toneGenerator->setDuration(block ? chords::kBlockDuration : chords::kArpeggioDuration);

    bool played = false;
    {
        const BusyWhileLoading busy;
        played = m_toneGenerator->PlayString(text);
    }
    if (played) {
        m_soundStatus.showSound();
        return;
    }
    // A refused request (one still being prepared) is no sign of missing output; a device that
    // cannot play, or whose stream would not open, says why.
    const QString reason = midigen::MidiSystem::instance().unavailableReason(m_toneGenerator->deviceId());
    if (!reason.isEmpty())
        m_soundStatus.showNoSound(reason);
}

} // namespace tonvista::app
