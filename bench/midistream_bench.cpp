// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offline and start-up costs of the embedded synthesizer beside FluidSynth's own program doing
// the same work: a long piece rendered to WAV, and a synthesizer loaded until ready.
#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/files/standardmidifile.h"
#include "midigen/stream/files/wavrenderer.h"
#include "midigen/stream/synth/synthconfig.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
namespace {

// Packs a MIDI message as the status in the lowest byte, then the first and second data bytes: key
// 48 (0x30) struck at velocity 127 is 0x7F3090. `delta` counts ticks from the event before.
void appendEvent(std::vector<std::uint8_t>& bytes, std::uint32_t delta, std::uint32_t word)
{
    // Empty bytes mark the first event, so the flag is set once per piece, on whatever event is
    // appended first.
    if (bytes.empty())
        word |= kCallbackFlag;
    appendStreamEvent(bytes, {delta, 0, word});
}

// Up-and-down arpeggios over three octaves: 1,000 notes 20 ticks apart, each 40 ticks long.
std::vector<std::uint8_t> longPiece()
{
    std::vector<std::uint8_t> bytes;
    appendEvent(bytes, 0, 0x0079B0);
    appendEvent(bytes, 0, 0x0000C0);
    int previous = -1;
    for (int index = 0; index < 1000; ++index) {
        const int step = index % 24;
        // Steps 0 to 11 climb from 48 to 81, step 12 reaches 84, and steps 13 to 23 fall from 81
        // to 51, so that the next round starts at 48 again without a repeated key.
        const int key = 48 + (step < 12 ? step * 3 : (24 - step) * 3);
        appendEvent(bytes, index == 0 ? 0 : 20, 0x7F0090U | static_cast<std::uint32_t>(key) << 8);
        // A note-on with velocity 0 releases the key. With a delta of 0 it falls on the tick at
        // which the new note starts: the first note starts at tick 0 and is released at 20.
        // Neighbouring keys differ by 3, so the release cannot stop the note just struck.
        if (previous >= 0)
            appendEvent(bytes, 0, 0x000090U | static_cast<std::uint32_t>(previous) << 8);
        previous = key;
    }
    // The loop releases only the note before the current one, so the last is still held here. It
    // started at tick 999 * 20 = 19980 and ends at 20020.
    appendEvent(bytes, 40, 0x000090U | static_cast<std::uint32_t>(previous) << 8);
    return bytes;
}

// Times a whole program, from its start to its exit, in seconds. The result is -1 if it cannot
// start, takes longer than ten minutes or exits with a code other than 0.
double runSeconds(const QString& program, const QStringList& arguments, const QString& directory,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // Relative file names given to the program land here, such as the "fluidsynth.wav" of the
    // start-up benchmark.
    process.setWorkingDirectory(directory);
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600'000) || process.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The SoundFont both sides load, or empty (and the benchmark skipped) when a side is missing.
QString soundFontOrSkip(benchmark::State& state)
{
    // A failed search becomes an empty string, so one test covers it together with an empty path.
    const QString soundFont = locateSoundFont(systemSoundFontSearch()).valueOr({});
    if (soundFont.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty()) {
        // SkipWithError() only marks the benchmark and does not leave the function; callers
        // therefore have to return on an empty result before their loop.
        state.SkipWithError("needs fluid-soundfont-gm and the fluidsynth program");
        return {};
    }
    return soundFont;
}

// Our side is timed inside this process, from events already in memory. FluidSynth's time also
// holds the start of its process and the reading of the MIDI file.
void WavRenderingAgainstFluidSynth(benchmark::State& state)
{
    const QString soundFont = soundFontOrSkip(state);
    if (soundFont.isEmpty())
        return;
    // Holds the MIDI file and both recordings, and removes them when the benchmark returns.
    QTemporaryDir directory;
    const std::vector<std::uint8_t> piece = longPiece();
    const QString midi = directory.filePath(QStringLiteral("piece.mid"));
    if (!writeStandardMidiFile(midi, piece).ok()) {
        state.SkipWithError("cannot write the MIDI file");
        return;
    }
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const utils::Status result = renderWavFile(directory.filePath(QStringLiteral("ours.wav")), piece, 1, soundFont);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(result);
        // Only our time is reported as the iteration's; the FluidSynth run below, though inside
        // the loop, reaches the results through the counters alone.
        state.SetIterationTime(seconds);
        ours += seconds;
        theirs += runSeconds(QStringLiteral("fluidsynth"),
                             {QStringLiteral("-ni"), QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("44100"),
                              QStringLiteral("-F"), directory.filePath(QStringLiteral("theirs.wav")), soundFont, midi},
                             directory.path());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_s"] = ours / iterations;
    state.counters["fluidsynth_s"] = theirs / iterations;
    // Both sums cover the same iterations, so this equals the ratio of the means. Below 1 our side
    // was faster: 2 s against 4 s gives 0.5.
    state.counters["ratio"] = ours / theirs;
    // The length of the piece as sound; divided by ours_s it tells how many times faster than
    // playing the rendering is.
    state.counters["audio_s"] = static_cast<double>(wavFrameCount(piece, 1)) / kWavSampleRate;
}
// SetIterationTime() counts only with UseManualTime(). The fixed count keeps the library from
// choosing its own, which would repeat the untimed FluidSynth run as often.
BENCHMARK(WavRenderingAgainstFluidSynth)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void SynthesizerStartAgainstFluidSynth(benchmark::State& state)
{
    const QString soundFont = soundFontOrSkip(state);
    if (soundFont.isEmpty())
        return;
    // Both load the same SoundFont and open FluidSynth's file audio driver, which needs no sound
    // server, and stop once ready; both are whole programs, so both pay for starting a process.
    QTemporaryDir directory;
    // A copy of this process's environment: the settings reach only our program, while FluidSynth
    // gets its driver, file and SoundFont as arguments.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TONVISTA_AUDIO_DRIVER"), QStringLiteral("file"));
    environment.insert(QStringLiteral("TONVISTA_AUDIO_FILE"), QStringLiteral("fluidsynth.wav"));
    environment.insert(QStringLiteral("TONVISTA_SOUNDFONT"), soundFont);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        // QStringLiteral needs the macro to be a string literal, set by the build.
        const double seconds = runSeconds(QStringLiteral(TONVISTA_SYNTHSTART_PATH), {}, directory.path(), environment);
        state.SetIterationTime(seconds);
        ours += seconds;
        theirs += runSeconds(QStringLiteral("fluidsynth"),
                             {QStringLiteral("-ni"), QStringLiteral("-q"), QStringLiteral("-a"), QStringLiteral("file"),
                              QStringLiteral("-o"), QStringLiteral("audio.file.name=") + directory.filePath(QStringLiteral("theirs.wav")),
                              soundFont},
                             directory.path());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_s"] = ours / iterations;
    state.counters["fluidsynth_s"] = theirs / iterations;
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(SynthesizerStartAgainstFluidSynth)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tonvista::midigen

// The BENCHMARK lines register their functions during static initialization, before this main()
// runs them.
BENCHMARK_MAIN();
