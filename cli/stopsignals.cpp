// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stopsignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace tonvista::cli {

namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

// The handler only writes the signal's number for the event loop to read, and gives the signals
// their default action back, so a second one ends the program at once.
int g_writeEnd = -1;

void restoreDefaultActions()
{
    for (const int number : kStopSignals)
        std::signal(number, SIG_DFL);
}

void onStopSignal(int number)
{
    restoreDefaultActions();
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = ::write(g_writeEnd, &byte, 1);
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop) : m_stop(std::move(stop))
{
    std::array<int, 2> ends{-1, -1};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { readSignal(); });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kStopSignals)
        ::sigaction(number, &action, nullptr);
}

StopSignals::~StopSignals()
{
    restoreDefaultActions();
    if (m_notifier == nullptr)
        return;
    const auto readEnd = static_cast<int>(m_notifier->socket());
    delete m_notifier;
    ::close(readEnd);
    ::close(std::exchange(g_writeEnd, -1));
}

void StopSignals::readSignal()
{
    unsigned char byte = 0;
    while (::read(static_cast<int>(m_notifier->socket()), &byte, 1) == 1) {
        if (m_caught == 0)
            m_caught = byte;
    }
    m_stop();
}

void StopSignals::endAsSignalled()
{
    restoreDefaultActions();
    if (m_caught != 0)
        std::raise(m_caught);
}

} // namespace tonvista::cli
