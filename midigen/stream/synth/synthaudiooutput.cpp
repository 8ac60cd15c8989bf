// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthaudiooutput.h"

#include "midigen/stream/synth/fluidhandles.h"
#include "midigen/stream/synth/synthaudiodriver.h"

#include <fluidsynth.h>

#include <atomic>
#include <utility>

namespace tonvista::midigen {

namespace {

constexpr std::chrono::milliseconds kWatchInterval{100};

// What the driver's thread renders through: the synthesizer once the output has been taken, nothing
// before and nothing after it has been given up, so a driver thread that wakes late in a thawed server
// never touches a synthesizer that has moved on.
struct Feed {
    std::mutex mutex;
    fluid_synth_t* synth = nullptr;
    std::atomic<std::uint64_t> periods{0};
};

int render(void* data, int len, int nfx, float* fx[], int nout, float* out[])
{
    auto& feed = *static_cast<Feed*>(data);
    {
        const std::lock_guard lock(feed.mutex);
        if (feed.synth != nullptr)
            fluid_synth_process(feed.synth, len, nfx, fx, nout, out);
    }
    feed.periods.fetch_add(1, std::memory_order_relaxed);
    return FLUID_OK;
}

void detach(Feed& feed)
{
    const std::lock_guard lock(feed.mutex);
    feed.synth = nullptr;
}

utils::Reason notAnswering(const QString& driver)
{
    return {utils::ReasonCode::SoundServerSilent, {driver.toStdString()},
            static_cast<int>(SynthAudioOutput::kAnswerBound.count() / 1000)};
}

utils::Reason stoppedAnswering(const QString& driver)
{
    return {utils::ReasonCode::SoundServerStopped, {driver.toStdString()},
            static_cast<int>(SynthAudioOutput::kSilenceBound.count() / 1000)};
}

} // namespace

// One opening of a driver, shared by the thread that opens it and the one that waits for it: either may
// be the last to let go, since the wait is bounded and the opening is not.
struct SynthAudioOutput::Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false; // the waiter gave up: the opener closes what it opened
    QString trying;
    utils::Result<OpenedAudioDriver> opened{utils::Failure{}};
    // The settings of this attempt alone, so an opening that outlives its waiter uses nothing of the
    // synthesizer's; its sample rate is the synthesizer's default too.
    FluidSettings settings{new_fluid_settings()};
    Feed feed;
};

namespace {

// An opening that has not answered yet: while it hangs, a retry fails at once instead of hanging too.
std::mutex g_unansweredMutex;
std::weak_ptr<SynthAudioOutput::Attempt> g_unanswered;

// Closes the attempt's driver on a thread of its own and waits at most `bound` for it: a driver
// thread stuck in a frozen server's write would keep the close from returning.
void closeDriver(std::shared_ptr<SynthAudioOutput::Attempt> attempt, std::chrono::milliseconds bound)
{
    struct Closing {
        std::mutex mutex;
        std::condition_variable closed;
        bool done = false;
    };
    auto closing = std::make_shared<Closing>();
    std::thread([attempt = std::move(attempt), closing] {
        attempt->opened = utils::Failure{};
        const std::lock_guard lock(closing->mutex);
        closing->done = true;
        closing->closed.notify_all();
    }).detach();
    std::unique_lock lock(closing->mutex);
    (void)closing->closed.wait_for(lock, bound, [&closing] { return closing->done; });
}

} // namespace

utils::Result<std::unique_ptr<SynthAudioOutput>> SynthAudioOutput::open(fluid_synth_t* synth, const AudioOutputConfig& config,
                                                                 LostHandler lost)
{
    {
        const std::lock_guard lock(g_unansweredMutex);
        if (const std::shared_ptr<Attempt> hanging = g_unanswered.lock()) {
            const std::lock_guard attemptLock(hanging->mutex);
            return utils::Failure{notAnswering(hanging->trying)};
        }
    }
    auto attempt = std::make_shared<Attempt>();
    if (!attempt->settings)
        return utils::Failure{utils::ReasonCode::SynthSettingsNotCreated};
    std::thread([attempt, synth, config] {
        utils::Result<OpenedAudioDriver> opened = openAudioDriver(
            attempt->settings.get(), {synth, &render, &attempt->feed}, config, [&attempt](const QString& driver) {
                const std::lock_guard lock(attempt->mutex);
                attempt->trying = driver;
            });
        std::unique_lock lock(attempt->mutex);
        if (attempt->abandoned) {
            lock.unlock();
            opened = utils::Failure{}; // closed here, on this thread, however long it takes
            return;
        }
        attempt->opened = std::move(opened);
        attempt->done = true;
        attempt->finished.notify_all();
    }).detach();

    std::unique_lock lock(attempt->mutex);
    if (!attempt->finished.wait_for(lock, kAnswerBound, [&attempt] { return attempt->done; })) {
        attempt->abandoned = true;
        const utils::Reason why = notAnswering(attempt->trying);
        lock.unlock();
        const std::lock_guard unansweredLock(g_unansweredMutex);
        g_unanswered = attempt;
        return utils::Failure{why};
    }
    if (!attempt->opened)
        return utils::Failure{attempt->opened.reason()};
    lock.unlock();
    {
        const std::lock_guard feedLock(attempt->feed.mutex);
        attempt->feed.synth = synth;
    }
    return std::unique_ptr<SynthAudioOutput>(new SynthAudioOutput(std::move(attempt), std::move(lost)));
}

SynthAudioOutput::SynthAudioOutput(std::shared_ptr<Attempt> attempt, LostHandler lost)
    : m_attempt(std::move(attempt)), m_lost(std::move(lost))
{
    // A driver that renders the synthesizer itself (the file driver) has no thread that a server
    // could stop, and no function of ours to count its periods.
    if (m_attempt->opened->throughFunction)
        m_watch = std::thread([this] { watch(); });
}

SynthAudioOutput::~SynthAudioOutput()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    if (m_watch.joinable())
        m_watch.join();
    if (!m_attempt->opened->throughFunction) {
        m_attempt->opened = utils::Failure{}; // it renders the synthesizer itself: closed before that goes
        return;
    }
    detach(m_attempt->feed);
    closeDriver(std::move(m_attempt), kCloseBound);
}

void SynthAudioOutput::watch()
{
    std::uint64_t periods = m_attempt->feed.periods.load(std::memory_order_relaxed);
    auto progressed = std::chrono::steady_clock::now();
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, kWatchInterval, [this] { return m_closing; })) {
        const std::uint64_t now = m_attempt->feed.periods.load(std::memory_order_relaxed);
        if (now != periods) {
            periods = now;
            progressed = std::chrono::steady_clock::now();
            continue;
        }
        if (std::chrono::steady_clock::now() - progressed < kSilenceBound)
            continue;
        // From here on nothing renders the synthesizer through this driver, whatever its thread does.
        detach(m_attempt->feed);
        lock.unlock();
        if (m_lost)
            m_lost(stoppedAnswering(m_attempt->opened->name));
        return;
    }
}

} // namespace tonvista::midigen
