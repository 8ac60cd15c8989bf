// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stop signals in-process: the test sets each signal's action before, raises signals at
// itself and looks at the actions the signals have afterwards.
#include "process/stopsignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace tonvista::process {
namespace {

volatile std::sig_atomic_t g_ownHandlerRuns = 0;

void ownHandler(int) { g_ownHandlerRuns = g_ownHandlerRuns + 1; }

using Handler = void (*)(int);

Handler currentHandler(int number)
{
    struct sigaction action = {};
    ::sigaction(number, nullptr, &action);
    return action.sa_handler;
}

void setHandler(int number, Handler handler)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
}

// Gives the signal the action it has at the start of the test back at its end.
class SignalAction {
public:
    explicit SignalAction(int number) : m_number(number) { ::sigaction(number, nullptr, &m_saved); }
    ~SignalAction() { ::sigaction(m_number, &m_saved, nullptr); }
    SignalAction(const SignalAction&) = delete;
    SignalAction& operator=(const SignalAction&) = delete;

private:
    int m_number;
    struct sigaction m_saved = {};
};

void processEventsUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer guard(10'000); // only against a hang
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct EarlierAction {
    int number;
    Handler handler;
};

constexpr EarlierAction kEarlierActions[] = {
    {SIGINT, SIG_DFL}, {SIGTERM, SIG_DFL}, {SIGHUP, SIG_DFL},
    {SIGINT, ownHandler}, {SIGTERM, ownHandler}, {SIGHUP, ownHandler},
};

TEST(StopSignals, TakeOverEachSignalAndGiveItsEarlierActionBack)
{
    for (const EarlierAction& earlier : kEarlierActions) {
        SCOPED_TRACE(::testing::Message() << "signal " << earlier.number << ", own handler "
                                          << (earlier.handler == ownHandler));
        const SignalAction keep(earlier.number);
        setHandler(earlier.number, earlier.handler);
        {
            const StopSignals stopSignals([] {});
            EXPECT_NE(currentHandler(earlier.number), earlier.handler);
        }
        EXPECT_EQ(currentHandler(earlier.number), earlier.handler);
    }
}

TEST(StopSignals, LeaveAnIgnoredSignalIgnored)
{
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(number);
        const SignalAction keep(number);
        setHandler(number, SIG_IGN);
        int stops = 0;
        {
            StopSignals stopSignals([&stops] { ++stops; });
            EXPECT_EQ(currentHandler(number), SIG_IGN);
            std::raise(number);
            QCoreApplication::processEvents();
            EXPECT_EQ(stops, 0);
            EXPECT_EQ(stopSignals.caught(), 0);
            stopSignals.endAsSignalled();
        }
        EXPECT_EQ(currentHandler(number), SIG_IGN);
    }
}

// With the earlier action back after the first signal, a second one does what it did before the
// program took the signals over: with the default action, it ends the program at once.
TEST(StopSignals, RunTheStopOnTheEventLoopAndGiveTheEarlierActionBackAtTheFirstSignal)
{
    const SignalAction keep(SIGTERM);
    setHandler(SIGTERM, ownHandler);
    g_ownHandlerRuns = 0;
    int stops = 0;
    StopSignals stopSignals([&stops] { ++stops; });
    std::raise(SIGTERM);
    EXPECT_EQ(stops, 0) << "not inside the signal handler";
    processEventsUntil([&stops] { return stops != 0; });
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(stopSignals.caught(), SIGTERM);
    EXPECT_EQ(g_ownHandlerRuns, 0);
    ASSERT_EQ(currentHandler(SIGTERM), ownHandler);
    std::raise(SIGTERM);
    EXPECT_EQ(g_ownHandlerRuns, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace tonvista::process
