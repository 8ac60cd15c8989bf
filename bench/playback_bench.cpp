// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How well the tone generator keeps time on the embedded synthesizer: the onsets of a 100-note
// arpeggio against the 10 ms grid, in tonvista-cli's --wav output and played live into a private
// PulseAudio null sink; and the time from PlayString to its first sound at the sink against the
// configured audio buffer. The goal for the onsets is one 64-frame block (1.45 ms) after the first.
//
// The arpeggio is played on the woodblock (program 115), whose sharp attack dies away within a
// note's 200 ms, so each onset shows in one recording by a threshold; in the WAV output the onsets
// are found exactly by rendering each note replaced by a silent stand-in.
#include "midigen/stream/default/linkedsounddevices.h"
#include "midigen/stream/midioutputs.h"
#include "midigen/stream/synth/synthconfig.h"
#include "midigen/tmidigen.h"
#include "tests/support/installedsoundfont.h"
#include "tests/support/privatepulseaudio.h"
#include "tests/support/wavfile.h"

#include "livesound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tonvista::midigen {
namespace {

using bench::Clock;
using bench::FluidSynthShell;
using bench::Recorder;
using testing::WavFile;

constexpr int kNotes = 100;
constexpr int kSpacing = 20; // ticks between onsets
constexpr double kFramesPerTick = 441;
constexpr double kBlock = 64;
constexpr double kSampleRate = 44100;
constexpr int kThreshold = 1500;            // the woodblock peaks near 4,500 and dies to 300
constexpr std::size_t kOnsetGap = 441 * 15; // no second onset within 150 ms
constexpr int kProgram = 115;   // the woodblock
constexpr unsigned kNoteLength = 10; // ticks

// Up and down C major over two octaves; `silent` replaced by an instrument change on the same tick.
QString arpeggio(int silent = -1)
{
    static const char* const cycle[] = {"C4", "E4", "G4", "C5", "E5", "G5", "C6", "G5", "E5", "C5", "G4", "E4"};
    QStringList items;
    for (int index = 0; index < kNotes; ++index) {
        const QString note = index == silent ? QStringLiteral("I%1").arg(kProgram) : QLatin1String(cycle[index % 12]);
        items.append(index == 0 ? note : QStringLiteral("%1;%2").arg(kSpacing).arg(note));
    }
    return items.join(QLatin1Char(','));
}

std::optional<WavFile> renderWithTool(const QString& file, const QString& piece)
{
    QProcess tool;
    tool.start(QStringLiteral(TONVISTA_CLI_PATH),
               {"play", "--wav", file, "--instrument", QString::number(kProgram), "--duration",
                QString::number(kNoteLength), piece});
    if (!tool.waitForFinished(600'000) || tool.exitCode() != 0)
        return std::nullopt;
    return WavFile::read(file);
}

// The frames at which the left channel first rises above the threshold, one per note.
std::vector<double> thresholdOnsets(const std::vector<std::int16_t>& interleaved, std::size_t from = 0)
{
    std::vector<double> onsets;
    for (std::size_t frame = from; 2 * frame < interleaved.size() && onsets.size() < kNotes; ++frame) {
        if (std::abs(static_cast<int>(interleaved[2 * frame])) > kThreshold) {
            onsets.push_back(static_cast<double>(frame));
            frame += kOnsetGap;
        }
    }
    return onsets;
}

struct Errors {
    double maxFrames = 0;
    double meanAbsFrames = 0;
    int beyondBlock = 0;
    int gaps = 0; // steps of more than a block from one note's error to the next: audio that was late
};

// Each onset against the grid counted from the first.
Errors gridErrors(const std::vector<double>& onsets)
{
    Errors errors;
    double previous = 0;
    for (std::size_t index = 1; index < onsets.size(); ++index) {
        const double error = onsets[index] - onsets[0] - static_cast<double>(index) * kSpacing * kFramesPerTick;
        errors.maxFrames = std::max(errors.maxFrames, std::abs(error));
        errors.meanAbsFrames += std::abs(error) / static_cast<double>(onsets.size() - 1);
        errors.beyondBlock += std::abs(error) > kBlock ? 1 : 0;
        errors.gaps += error - previous > kBlock ? 1 : 0;
        previous = error;
    }
    return errors;
}

void report(benchmark::State& state, const Errors& errors, std::size_t found)
{
    state.counters["notes"] = static_cast<double>(found);
    state.counters["max_error_ms"] = errors.maxFrames / kSampleRate * 1000;
    state.counters["mean_error_ms"] = errors.meanAbsFrames / kSampleRate * 1000;
    state.counters["beyond_block"] = errors.beyondBlock;
    state.counters["gaps"] = errors.gaps;
}

bool soundFontOrSkip(benchmark::State& state)
{
    if (!testing::soundFontInstalled()) {
        state.SkipWithError("needs a General MIDI SoundFont (fluid-soundfont-gm)");
        return false;
    }
    return true;
}

// The WAV output, the exact starts of its voices and how far after them the threshold is crossed.
struct Reference {
    std::optional<WavFile> wav;
    std::vector<double> exact;
    std::vector<double> bias;
};

const Reference& reference()
{
    static const Reference made = [] {
        Reference r;
        QTemporaryDir directory;
        r.wav = renderWithTool(directory.filePath(QStringLiteral("full.wav")), arpeggio());
        if (!r.wav)
            return r;
        for (int index = 0; index < kNotes; ++index) {
            const auto without = renderWithTool(directory.filePath(QStringLiteral("without.wav")), arpeggio(index));
            if (!without)
                return Reference{};
            // The voice starts on the block in which the renderings part; its first frames may be
            // too quiet to differ.
            const std::size_t parting = r.wav->firstDifference(*without);
            r.exact.push_back(static_cast<double>(parting / static_cast<std::size_t>(kBlock) * static_cast<std::size_t>(kBlock)));
        }
        const std::vector<double> crossings = thresholdOnsets(r.wav->samples);
        if (crossings.size() != r.exact.size())
            return Reference{};
        for (std::size_t index = 0; index < crossings.size(); ++index)
            r.bias.push_back(crossings[index] - r.exact[index]);
        return r;
    }();
    return made;
}

void WavOnsetsAgainstTheGrid(benchmark::State& state)
{
    if (!soundFontOrSkip(state))
        return;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(reference());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    const Reference& r = reference();
    if (r.exact.size() != kNotes) {
        state.SkipWithError("the WAV renderings failed");
        return;
    }
    report(state, gridErrors(r.exact), r.exact.size());
    state.SetItemsProcessed(kNotes);
}
BENCHMARK(WavOnsetsAgainstTheGrid)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// This process's synthesizer playing into a private PulseAudio server, started once.
testing::PrivatePulseAudio* livePulse()
{
    static testing::PrivatePulseAudio pulse;
    static const bool started = [] {
        QString reason;
        if (!pulse.start(&reason)) {
            qWarning("%s", qPrintable(reason));
            return false;
        }
        pulse.useInThisProcess();
        qputenv("TONVISTA_AUDIO_DRIVER", "pulseaudio");
        return MidiOutputs::instance().probe(-1).ok();
    }();
    return started ? &pulse : nullptr;
}

bool liveOrSkip(benchmark::State& state)
{
    if (!soundFontOrSkip(state))
        return false;
    if (livePulse() == nullptr) {
        state.SkipWithError("no private PulseAudio server, or the synthesizer cannot play into it");
        return false;
    }
    return true;
}

void waitUntilClosed(const TMidiGen& midiGen)
{
    while (midiGen.IsPlaying())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void LiveOnsetsAgainstTheGrid(benchmark::State& state)
{
    if (!liveOrSkip(state))
        return;
    const Reference& r = reference();
    if (r.bias.size() != kNotes) {
        state.SkipWithError("the WAV renderings failed");
        return;
    }
    TMidiGen::forgetMidiOwner(); // each benchmark plays as a program of its own
    std::vector<double> onsets;
    for (auto _ : state) {
        Recorder recorder;
        if (!recorder.start()) {
            state.SkipWithError("parec did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::size_t before = recorder.frames();
        TMidiGen midiGen;
        midiGen.setInstrument(kProgram);
        midiGen.setDuration(kNoteLength);
        QElapsedTimer timer;
        timer.start();
        if (!midiGen.PlayString(arpeggio().toStdString())) {
            state.SkipWithError("PlayString failed");
            return;
        }
        waitUntilClosed(midiGen);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        recorder.stop();
        onsets = thresholdOnsets(recorder.samples(), before);
    }
    if (onsets.size() != kNotes) {
        state.SkipWithError("not every note was found in the recording");
        return;
    }
    std::vector<double> corrected;
    for (std::size_t index = 0; index < onsets.size(); ++index)
        corrected.push_back(onsets[index] - r.bias[index]);
    report(state, gridErrors(corrected), onsets.size());
    state.counters["period_frames"] = systemAudioOutputConfig().periodSize;
    state.SetItemsProcessed(kNotes);
}
BENCHMARK(LiveOnsetsAgainstTheGrid)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// PlayString to its first sound at the sink, interleaved with FluidSynth's own shell's noteon to its
// first sound, both recorded by one parec.
void FirstSoundAfterPlayString(benchmark::State& state)
{
    if (!liveOrSkip(state))
        return;
    Recorder recorder;
    FluidSynthShell peer;
    // The same sound as the tone generator's: its set-up block gives full channel volume and no
    // reverb or chorus.
    if (!recorder.start() || !peer.start() || !peer.command("prog 0 " + std::to_string(kProgram))
        || !peer.command("cc 0 7 127") || !peer.command("cc 0 91 0") || !peer.command("cc 0 93 0")) {
        state.SkipWithError("parec or fluidsynth did not start");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2)); // FluidSynth loads its SoundFont
    TMidiGen::forgetMidiOwner(); // each benchmark plays as a program of its own
    TMidiGen midiGen;
    midiGen.setInstrument(kProgram);
    midiGen.setDuration(kNoteLength);
    // The time from `called` to the first sound recorded after `before`, in seconds.
    const auto firstSound = [&recorder](std::size_t before, Clock::time_point called) -> std::optional<double> {
        const std::vector<double> onset = thresholdOnsets(recorder.samples(), before);
        if (onset.empty())
            return std::nullopt;
        return std::chrono::duration<double>(recorder.timeOf(onset.front()) - called).count();
    };
    std::vector<double> latencies;
    std::vector<double> peerLatencies;
    // Each request comes at a random point of the audio period, as a player's does: requests a fixed
    // time apart would meet each synthesizer's period at one phase, and the two medians would
    // compare the phases of two audio streams rather than the two request paths.
    const AudioOutputConfig audio = systemAudioOutputConfig();
    std::mt19937 random(20261225);
    std::uniform_real_distribution<double> phase(0, audio.periodSize / kSampleRate);
    const auto atRandomPhase = [&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(phase(random)));
    };
    for (auto _ : state) {
        atRandomPhase();
        std::size_t before = recorder.frames();
        Clock::time_point called = Clock::now();
        if (!midiGen.PlayString("C5")) {
            state.SkipWithError("PlayString failed");
            return;
        }
        waitUntilClosed(midiGen);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::optional<double> ours = firstSound(before, called);

        atRandomPhase();
        before = recorder.frames();
        called = Clock::now();
        if (!peer.command("noteon 0 60 127")) { // the piece's C5
            state.SkipWithError("fluidsynth's shell took no command");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::optional<double> theirs = firstSound(before, called);
        (void)peer.command("noteoff 0 60");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ours || !theirs) {
            state.SkipWithError("a note was not found in the recording");
            return;
        }
        latencies.push_back(*ours);
        peerLatencies.push_back(*theirs);
        state.SetIterationTime(*ours);
    }
    std::ranges::sort(latencies);
    state.counters["median_ms"] = median(latencies) * 1000;
    state.counters["min_ms"] = latencies.front() * 1000;
    state.counters["max_ms"] = latencies.back() * 1000;
    state.counters["fluidsynth_median_ms"] = median(peerLatencies) * 1000;
    state.counters["ratio"] = median(latencies) / median(peerLatencies);
    state.counters["buffer_ms"] = audio.periodSize * audio.periods / kSampleRate * 1000;
}
BENCHMARK(FirstSoundAfterPlayString)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tonvista::midigen

int main(int argc, char** argv)
{
    // The tone generator plays on the system's own devices, as the programs do.
    const tonvista::midigen::ScopedSoundDevices sound(tonvista::midigen::linkedSoundDevices());
    tonvista::midigen::MidiOutputs::setSource(tonvista::midigen::soundMidiOutputs);
    // Its notifications are posted events.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
