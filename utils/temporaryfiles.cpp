// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/temporaryfiles.h"

#include <array>
#include <cerrno>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace tonvista::utils {

namespace {

// A slot is free, being filled, or holds a name; the signal handler reads only held ones, so it
// never sees half a name.
enum SlotState : int { kFree, kFilling, kHeld };

std::array<std::array<char, PATH_MAX>, temporaryfiles::kCapacity> g_names{};
std::array<std::atomic<int>, temporaryfiles::kCapacity> g_states{};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the states");

// SIGPIPE too: a player that stops reading a pipe ends the program as it ends any other.
constexpr std::array kEndSignals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};
std::array<struct sigaction, kEndSignals.size()> g_earlierActions{};
std::array<bool, kEndSignals.size()> g_installed{};
// Guards within guards (a command whose steps each guard their files) install the handlers once.
int g_guards = 0;

void restoreEarlierActions()
{
    for (std::size_t index = 0; index < kEndSignals.size(); ++index) {
        if (g_installed[index])
            ::sigaction(kEndSignals[index], &g_earlierActions[index], nullptr);
    }
}

void onEndSignal(int number)
{
    temporaryfiles::removeAll();
    // With the earlier actions back, the signal raised again ends the program once this returns.
    restoreEarlierActions();
    ::raise(number);
}

} // namespace

namespace temporaryfiles {

int hold(const QByteArray& name)
{
    if (name.size() >= PATH_MAX)
        return -1;
    for (std::size_t slot = 0; slot < kCapacity; ++slot) {
        int expected = kFree;
        if (!g_states[slot].compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(g_names[slot].data(), name.constData(), static_cast<std::size_t>(name.size()));
        g_names[slot][static_cast<std::size_t>(name.size())] = '\0';
        g_states[slot].store(kHeld, std::memory_order_release);
        return static_cast<int>(slot);
    }
    return -1;
}

void release(int slot)
{
    if (slot >= 0 && static_cast<std::size_t>(slot) < kCapacity)
        g_states[static_cast<std::size_t>(slot)].store(kFree, std::memory_order_release);
}

void removeAll() noexcept
{
    for (std::size_t slot = 0; slot < kCapacity; ++slot) {
        if (g_states[slot].load(std::memory_order_acquire) == kHeld && ::unlink(g_names[slot].data()) != 0
            && errno == EISDIR)
            ::rmdir(g_names[slot].data());
    }
}

SignalsDeferred::SignalsDeferred()
{
    sigset_t deferred;
    sigemptyset(&deferred);
    for (const int number : kEndSignals)
        sigaddset(&deferred, number);
    ::pthread_sigmask(SIG_BLOCK, &deferred, &m_previous);
}

SignalsDeferred::~SignalsDeferred() { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

} // namespace temporaryfiles

SignalsRemoveTemporaryFiles::SignalsRemoveTemporaryFiles()
{
    if (g_guards++ > 0)
        return;
    g_installed = {};
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : kEndSignals)
        sigaddset(&action.sa_mask, number); // one handler at a time
    for (std::size_t index = 0; index < kEndSignals.size(); ++index) {
        if (::sigaction(kEndSignals[index], nullptr, &g_earlierActions[index]) != 0
            || g_earlierActions[index].sa_handler == SIG_IGN)
            continue;
        g_installed[index] = ::sigaction(kEndSignals[index], &action, nullptr) == 0;
    }
}

SignalsRemoveTemporaryFiles::~SignalsRemoveTemporaryFiles()
{
    if (--g_guards == 0)
        restoreEarlierActions();
}

} // namespace tonvista::utils
