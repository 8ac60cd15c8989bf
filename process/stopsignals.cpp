// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/stopsignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace tonvista::process {

namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

// The actions the signals had before, and which of them this object took over: a signal the
// caller set to be ignored (nohup, a background job) stays ignored.
std::array<struct sigaction, kStopSignals.size()> g_earlierActions{};
std::array<bool, kStopSignals.size()> g_installed{};

// The handler only writes the signal's number for the event loop to read, and gives the signals
// their earlier actions back, so a second one ends the program at once.
int g_writeEnd = -1;

void restoreEarlierActions()
{
    for (std::size_t index = 0; index < kStopSignals.size(); ++index) {
        if (g_installed[index])
            ::sigaction(kStopSignals[index], &g_earlierActions[index], nullptr);
    }
}

void onStopSignal(int number)
{
    restoreEarlierActions();
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = ::write(g_writeEnd, &byte, 1);
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop) : m_stop(std::move(stop))
{
    g_installed = {};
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
    for (std::size_t index = 0; index < kStopSignals.size(); ++index) {
        if (::sigaction(kStopSignals[index], nullptr, &g_earlierActions[index]) != 0
            || g_earlierActions[index].sa_handler == SIG_IGN)
            continue;
        g_installed[index] = ::sigaction(kStopSignals[index], &action, nullptr) == 0;
    }
}

StopSignals::~StopSignals()
{
    restoreEarlierActions();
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
    if (m_stop)
        m_stop();
}

void StopSignals::endAsSignalled()
{
    restoreEarlierActions();
    if (m_caught != 0)
        std::raise(m_caught);
}

} // namespace tonvista::process
