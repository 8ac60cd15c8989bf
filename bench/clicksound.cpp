// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the window's block-chord button to the first sound of the chord, against FluidSynth's
// own shell playing the same three notes (noteon), both into one private PulseAudio null sink at the
// same audio buffer and recorded by one parec, in turn. The click is a user's: the pointer pressed on
// the button and let go through the X server's test extension (libxdo, xdotool's library), timed
// from the release, when the button plays. Needs an X server in DISPLAY (bench/click_sound.sh starts
// Xvfb); prints the medians and the ratio.
//   bench_clicksound TONVISTA [RUNS]
#include "midigen/stream/synth/synthconfig.h"
#include "tests/support/privatepulseaudio.h"

#include "livesound.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <xdo.h>
}

namespace {

using tonvista::midigen::bench::Clock;
using tonvista::midigen::bench::FluidSynthShell;
using tonvista::midigen::bench::kRecordingRate;
using tonvista::midigen::bench::Recorder;

// The middle of the block-chord button ("Akkoord aanslaan") in the window at scale 1: its place in
// the layout, below the menu bar.
constexpr int kButtonX = 676;
constexpr int kButtonY = 302;
// The chord the window plays at its start, C major from C4: C4, E4, G4.
constexpr const char* kPeerChordOn = "noteon 0 48 127\nnoteon 0 52 127\nnoteon 0 55 127";
constexpr const char* kPeerChordOff = "noteoff 0 48\nnoteoff 0 52\nnoteoff 0 55";
constexpr int kThreshold = 1500;
constexpr int kQuiet = 300;
// How long a press lasts before its release, as a quick click.
constexpr auto kPressed = std::chrono::milliseconds(60);
constexpr auto kToSound = std::chrono::milliseconds(500);

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The time from `from` to the first sound recorded after frame `before`.
std::optional<double> firstSound(Recorder& recorder, std::size_t before, Clock::time_point from)
{
    const std::vector<std::int16_t> samples = recorder.samples();
    for (std::size_t frame = before; 2 * frame + 1 < samples.size(); ++frame)
        if (std::abs(static_cast<int>(samples[2 * frame])) > kThreshold)
            return std::chrono::duration<double>(recorder.timeOf(static_cast<double>(frame)) - from).count();
    return std::nullopt;
}

// Waits until the last tenth of a second recorded is quiet, for at most ten seconds.
void waitUntilQuiet(Recorder& recorder)
{
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<std::int16_t> samples = recorder.samples();
        const std::size_t tail = std::min<std::size_t>(samples.size(), 2 * 4410);
        if (std::all_of(samples.end() - static_cast<std::ptrdiff_t>(tail), samples.end(),
                        [](std::int16_t s) { return std::abs(static_cast<int>(s)) < kQuiet; })
            || Clock::now() > giveUp)
            return;
    }
}

// The window of `pid` that is the program's main window: the widest it shows.
std::optional<Window> mainWindow(const xdo_t* xdo, pid_t pid)
{
    xdo_search_t search{};
    search.pid = pid;
    search.max_depth = -1;
    search.only_visible = 1;
    search.require = xdo_search_t::SEARCH_ANY;
    search.searchmask = SEARCH_PID | SEARCH_ONLYVISIBLE;
    Window* windows = nullptr;
    unsigned int count = 0;
    std::optional<Window> widest;
    unsigned int widestWidth = 0;
    if (xdo_search_windows(xdo, &search, &windows, &count) == XDO_SUCCESS) {
        for (unsigned int i = 0; i < count; ++i) {
            unsigned int width = 0;
            unsigned int height = 0;
            if (xdo_get_window_size(xdo, windows[i], &width, &height) == XDO_SUCCESS && width > widestWidth) {
                widest = windows[i];
                widestWidth = width;
            }
        }
    }
    std::free(windows);
    return widestWidth >= kButtonX ? widest : std::nullopt;
}

pid_t startWindow(const char* program)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    return posix_spawn(&pid, program, nullptr, nullptr, argv, environ) == 0 ? pid : 0;
}

int fail(const char* why)
{
    std::fprintf(stderr, "bench_clicksound: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 30;
    if (argc < 2 || runs < 1)
        return fail("usage: bench_clicksound TONVISTA [RUNS]");
    tonvista::midigen::testing::PrivatePulseAudio pulse;
    QString why;
    if (!pulse.start(&why))
        return fail(qPrintable(why));
    pulse.useInThisProcess();
    // The window keeps its colours and options in a folder of the run's own, and plays on the server.
    const QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", qPrintable(config.path()), 1);
    setenv("TONVISTA_AUDIO_DRIVER", "pulseaudio", 1);
    Recorder recorder;
    FluidSynthShell peer;
    if (!recorder.start() || !peer.start())
        return fail("parec or fluidsynth did not start");
    // The window's sound: the piano at full channel volume, reverb 100, no chorus.
    if (!peer.command("prog 0 0") || !peer.command("cc 0 7 127") || !peer.command("cc 0 91 100")
        || !peer.command("cc 0 93 0"))
        return fail("fluidsynth's shell took no command");

    xdo_t* xdo = xdo_new(nullptr);
    if (xdo == nullptr)
        return fail("no X display");
    const pid_t window = startWindow(argv[1]);
    if (window == 0)
        return fail("the window did not start");
    std::optional<Window> shown;
    for (int tries = 0; !shown && tries < 200; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = mainWindow(xdo, window);
    }
    int x = 0;
    int y = 0;
    if (!shown || xdo_get_window_location(xdo, *shown, &x, &y, nullptr) != XDO_SUCCESS)
        return fail("the window did not show");
    xdo_move_mouse(xdo, x + kButtonX, y + kButtonY, 0);

    const auto click = [&](std::size_t& before, Clock::time_point& released) {
        xdo_mouse_down(xdo, CURRENTWINDOW, 1);
        std::this_thread::sleep_for(kPressed);
        before = recorder.frames();
        released = Clock::now();
        xdo_mouse_up(xdo, CURRENTWINDOW, 1);
        std::this_thread::sleep_for(kToSound);
    };
    // Each request comes at a random point of the audio period, as a player's does.
    const tonvista::midigen::AudioOutputConfig audio = tonvista::midigen::systemAudioOutputConfig();
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> phase(0, audio.periodSize / kRecordingRate);
    const auto atRandomPhase = [&] { std::this_thread::sleep_for(std::chrono::duration<double>(phase(random))); };

    // The first clicks wait for the synthesizer to load; they are not counted.
    std::size_t before = 0;
    Clock::time_point from;
    for (int warm = 0; warm < 2; ++warm) {
        waitUntilQuiet(recorder);
        click(before, from);
    }
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int run = 0; run < runs; ++run) {
        waitUntilQuiet(recorder);
        atRandomPhase();
        click(before, from);
        const std::optional<double> clicked = firstSound(recorder, before, from);

        waitUntilQuiet(recorder);
        atRandomPhase();
        before = recorder.frames();
        from = Clock::now();
        (void)peer.command(kPeerChordOn);
        std::this_thread::sleep_for(kToSound);
        const std::optional<double> played = firstSound(recorder, before, from);
        (void)peer.command(kPeerChordOff);
        if (!clicked || !played)
            return fail(clicked ? "fluidsynth's chord was not heard" : "the click was not heard");
        ours.push_back(*clicked * 1000);
        theirs.push_back(*played * 1000);
    }
    kill(window, SIGTERM);
    waitpid(window, nullptr, 0);
    xdo_free(xdo);
    std::printf("click to first sample %.2f ms (%.2f..%.2f), fluidsynth noteon %.2f ms (%.2f..%.2f), buffer %.1f ms, "
                "%d runs, ratio %.2f\n",
                median(ours), *std::ranges::min_element(ours), *std::ranges::max_element(ours), median(theirs),
                *std::ranges::min_element(theirs), *std::ranges::max_element(theirs),
                audio.periodSize * audio.periods / kRecordingRate * 1000, runs, median(ours) / median(theirs));
    return 0;
}
