// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parse and render of long play strings. The time per item must stay nearly
// flat: from 10^4 to 10^5 items the whole may grow at most twelvefold.

#include "midigen/core/renderer/renderedpiece.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tonvista::midigen;

// A piece with every kind of item: notes with and without delay and length,
// accidentals, raw keys, instrument changes and an item that makes nothing.
std::string playString(std::int64_t items)
{
    static constexpr std::array<std::string_view, 10> pattern{
        "C4", "20;E4", "G4;30", "N60;100", "I24", "10;C#5;40", "b-3", "0;A5", "XYZ", "5;d+4;200"};
    std::string text;
    for (std::int64_t i = 0; i < items; ++i) {
        text += pattern[static_cast<std::size_t>(i) % pattern.size()];
        text += ',';
    }
    return text;
}

void parseAndRender(benchmark::State& state)
{
    const std::int64_t items = state.range(0);
    const std::string text = playString(items);
    const MidiGenProperties properties;
    for (auto _ : state) {
        const RenderedPiece piece = renderPlayString(text, properties);
        benchmark::DoNotOptimize(piece.stream.bytes().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetComplexityN(items);
    state.counters["time_per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(parseAndRender)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
