// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/progressions/progression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace tonvista::chords {

namespace {

struct Token {
    std::string_view text;
    std::size_t position;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

utils::Failure<ProgressionError> failure(std::size_t position, std::string message, ProgressionProblem problem,
                                         std::string_view symbol = {}, const SymbolError& symbolError = {})
{
    return {ProgressionError{position, std::move(message), problem, std::string(symbol), symbolError}};
}

// The symbols of each bar, in order. Two bar lines side by side are one double bar line, and a bar
// line at the end of a line and one at the start of the next close and open the same bar; only
// two bar lines with nothing but spaces between them on one line make an empty bar, an error (the
// first one is named).
utils::Result<std::vector<std::vector<Token>>, ProgressionError> splitBars(std::string_view text)
{
    std::vector<std::vector<Token>> bars(1);
    std::size_t at = 0;
    std::size_t barLineAt = std::string_view::npos; // of the bar line that opened the bar, while it is empty
    std::size_t emptyBarAt = std::string_view::npos;
    while (at < text.size()) {
        if (isSpace(text[at])) {
            if (text[at] == '\n')
                barLineAt = std::string_view::npos;
            ++at;
        } else if (text[at] == '|') {
            if (bars.back().empty() && barLineAt != std::string_view::npos && barLineAt + 1 != at
                && emptyBarAt == std::string_view::npos)
                emptyBarAt = barLineAt;
            if (!bars.back().empty())
                bars.emplace_back();
            barLineAt = at;
            ++at;
        } else {
            const std::size_t begin = at;
            while (at < text.size() && !isSpace(text[at]) && text[at] != '|')
                ++at;
            bars.back().push_back({text.substr(begin, at - begin), begin});
            barLineAt = std::string_view::npos;
        }
    }
    if (bars.back().empty())
        bars.pop_back();
    // Bar lines with no symbol at all are no progression, which is the error to name then.
    if (!bars.empty() && emptyBarAt != std::string_view::npos)
        return failure(emptyBarAt, "an empty bar: % holds the chord before, N.C. is a rest",
                       ProgressionProblem::EmptyBar);
    return bars;
}

// Ticks are rounded at each chord's start, so the lengths add up to the whole piece.
int toTicks(double beats, const Meter& meter)
{
    return static_cast<int>(std::lround(beats * kTicksPerMinute / meter.tempo));
}

} // namespace

bool isValidMeter(const Meter& meter)
{
    const int unit = meter.beatUnit;
    const bool unitOk = unit == 1 || unit == 2 || unit == 4 || unit == 8 || unit == 16 || unit == 32;
    return unitOk && meter.beatsPerBar >= 1 && meter.beatsPerBar <= kMaxBeatsPerBar
        && meter.tempo >= kMinTempo && meter.tempo <= kMaxTempo;
}

utils::Result<Progression, ProgressionError> readProgression(std::string_view text, const Meter& meter)
{
    utils::Result<std::vector<std::vector<Token>>, ProgressionError> split = splitBars(text);
    if (!split)
        return utils::Failure{split.reason()};
    std::vector<std::vector<Token>> bars = std::move(split).value();
    if (bars.empty())
        return failure(0, "no chord symbol in the progression", ProgressionProblem::NoChord);
    const bool barLines = text.find('|') != std::string_view::npos;
    if (!barLines) {
        std::vector<std::vector<Token>> single;
        for (const Token& token : bars.front())
            single.push_back({token});
        bars = std::move(single);
    }

    // A day of music is far more than any song; it keeps every tick count inside an int.
    constexpr double kMaxTicks = 24.0 * 3600 * 100;
    Progression progression{meter, {}};
    std::vector<double> rests; // where each N.C. starts a silence
    bool resting = false;
    double barStart = 0;
    for (const std::vector<Token>& bar : bars) {
        const double share = static_cast<double>(meter.beatsPerBar) / static_cast<double>(bar.size());
        for (std::size_t k = 0; k < bar.size(); ++k) {
            const Token& token = bar[k];
            const double start = barStart + share * static_cast<double>(k);
            // N.C. silences the chord before until the next chord; % after it holds the silence.
            if (isNoChord(token.text) || (resting && token.text == "%")) {
                if (!resting)
                    rests.push_back(start);
                resting = true;
                continue;
            }
            const bool hold = token.text == "%"
                || (!resting && !progression.chords.empty() && progression.chords.back().symbol == token.text);
            if (hold) {
                if (progression.chords.empty())
                    return failure(token.position, "%: no chord before it to hold", ProgressionProblem::NothingToHold);
                progression.chords.back().beats += share;
                continue;
            }
            if (progression.chords.size() == kMaxProgressionChords)
                return failure(token.position, std::string(token.text) + ": a progression holds at most "
                                                   + std::to_string(kMaxProgressionChords) + " chords",
                               ProgressionProblem::TooManyChords, token.text);
            utils::Result<SymbolChord, SymbolError> reading = readChordSymbol(token.text);
            if (!reading) {
                const SymbolError& error = reading.reason();
                return failure(token.position + error.position, describeSymbolError(token.text, error),
                               ProgressionProblem::UnreadableSymbol, token.text, error);
            }
            progression.chords.push_back(
                {std::string(token.text), token.position, std::move(reading).value(), start, share, 0, 0});
            resting = false;
        }
        barStart += meter.beatsPerBar;
        if (barStart * kTicksPerMinute / meter.tempo > kMaxTicks)
            return failure(bar.front().position, "the progression is longer than a day", ProgressionProblem::TooLong);
    }

    // Each chord lasts until the next one or a rest starts, so no sum of shares can leave a gap.
    std::vector<ProgressionChord>& chords = progression.chords;
    if (chords.empty())
        return failure(0, "no chord symbol in the progression", ProgressionProblem::NoChord);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        double end = i + 1 < chords.size() ? chords[i + 1].start : barStart;
        const auto rest = std::upper_bound(rests.begin(), rests.end(), chords[i].start);
        if (rest != rests.end() && *rest < end)
            end = *rest;
        chords[i].beats = end - chords[i].start;
        chords[i].startTick = toTicks(chords[i].start, meter);
        chords[i].ticks = toTicks(end, meter) - chords[i].startTick;
        if (chords[i].ticks < 1)
            return failure(chords[i].position, chords[i].symbol + ": too short to sound at this tempo",
                           ProgressionProblem::TooShort, chords[i].symbol);
    }
    return progression;
}

} // namespace tonvista::chords
