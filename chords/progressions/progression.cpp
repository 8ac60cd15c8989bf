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

// Reads a chord progression in two stages. readChart splits the text into written bars, labels and
// repeats without interpreting any chord symbol; readProgression then walks the bars in playing
// order, reads the symbols and builds a timeline in beats. Lengths and ticks are settled last,
// once every chord start and rest is known. Marks are views into the caller's text and serve only
// during the call, while the result holds its own strings. Positions are offsets into that text,
// and the first error found ends the reading.
struct Token {
    std::string_view text;
    std::size_t position;
};

struct Label {
    std::string text;
    std::size_t position;
};

// A bar as the text writes it, before its repeats are played out.
struct WrittenBar {
    std::vector<Token> marks;
    std::vector<Label> labels;
    int times = 1;
    bool beatEach = false; // a bar of a slash text without bar lines: one beat a mark
};

// Bars first .. end - 1, played `times` times.
struct Repeat {
    // Indices into Chart::bars. Repeats are stored in text order and never overlap, which
    // playOrder relies on.
    std::size_t first;
    std::size_t end;
    int times;
};

struct Chart {
    std::vector<WrittenBar> bars;
    std::vector<Repeat> repeats;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isHold(std::string_view mark) { return mark == "%" || mark == "/"; }

// The bare Failure converts to the Result of either stage, so readChart and readProgression can
// both return it.
utils::Failure<ProgressionError> failure(std::size_t position, std::string message, ProgressionProblem problem,
                                         std::string_view symbol = {}, const SymbolError& symbolError = {})
{
    return {ProgressionError{position, std::move(message), problem, std::string(symbol), symbolError}};
}

// `x2`, `X12`: a repeat count, else -1; a count too large to read gives 0.
int repeatCount(std::string_view word)
{
    if (word.size() < 2 || (word[0] != 'x' && word[0] != 'X'))
        return -1;
    int count = 0;
    for (const char c : word.substr(1)) {
        if (c < '0' || c > '9')
            return -1;
        // Capping at kMaxRepeatCount + 1 stops overflow on long digit runs yet keeps the count out
        // of range: x250 goes 2, 25, 100, and readChart rejects 100.
        count = std::min(count * 10 + (c - '0'), kMaxRepeatCount + 1);
    }
    return count;
}

// Only a slash standing alone as a word counts, so the one inside "C/E" does not switch the text
// to one beat a mark.
bool hasBeatSlash(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        const std::size_t begin = at;
        while (at < text.size() && !isSpace(text[at]))
            ++at;
        if (text.substr(begin, at - begin) == "/")
            return true;
    }
    return false;
}

// Reads the bars, repeats and labels as written. Two bar lines side by side are one double bar
// line, and a bar line at the end of a line and one at the start of the next close and open the
// same bar; only two bar lines with nothing but spaces between them on one line make an empty bar,
// an error (the first one is named).
utils::Result<Chart, ProgressionError> readChart(std::string_view text, int beatsPerBar)
{
    const bool barLines = text.find('|') != std::string_view::npos;
    const bool beatByBeat = !barLines && hasBeatSlash(text);
    Chart chart;
    std::vector<WrittenBar>& bars = chart.bars;
    // The last bar is always the open one. Closing a bar appends a fresh one, so the bar closed
    // most recently is at size() - 2 and the number of closed bars is size() - 1.
    bars.emplace_back();
    enum class Closed { Nothing, Bar, Repeat };
    Closed closed = Closed::Nothing; // what an `xN` here would count
    std::size_t barLineAt = std::string_view::npos; // of the bar line that opened the bar, while it is empty
    std::size_t emptyBarAt = std::string_view::npos;
    bool repeatOpen = false;
    std::size_t repeatFirst = 0;
    std::size_t repeatAt = 0;
    const auto closeBar = [&] {
        // An empty bar stays open and keeps its labels, and `closed` stays as it was. That is why
        // x2 still reaches the repeat in ":|| x2": the extra bar line closes nothing.
        if (bars.back().marks.empty())
            return;
        bars.emplace_back();
        closed = Closed::Bar;
    };
    const auto noteEmptyBar = [&](std::size_t at) {
        // Fires when the open bar has no marks and its bar line is not directly beside this one.
        // "||" passes because the positions differ by 1; "| |" differs by 2 and is recorded. Only
        // the first such place is kept, and it is reported after the whole text has been read.
        if (bars.back().marks.empty() && barLineAt != std::string_view::npos && barLineAt + 1 != at
            && emptyBarAt == std::string_view::npos)
            emptyBarAt = barLineAt;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const bool closesRepeat = c == ':' && at + 1 < text.size() && text[at + 1] == '|';
        if (isSpace(c)) {
            // Forgetting the bar line here lets one line end with | and the next begin with |
            // without making an empty bar.
            if (c == '\n')
                barLineAt = std::string_view::npos;
            ++at;
        } else if (c == '|' && at + 1 < text.size() && text[at + 1] == ':') {
            noteEmptyBar(at);
            closeBar();
            if (repeatOpen)
                return failure(at, "|: inside a repeat: repeats do not nest", ProgressionProblem::NestedRepeat);
            repeatOpen = true;
            // closeBar has left an empty open bar at the back, so its index is where the repeat
            // begins.
            repeatFirst = bars.size() - 1;
            repeatAt = at;
            closed = Closed::Nothing;
            barLineAt = at;
            at += 2;
        } else if (closesRepeat) {
            noteEmptyBar(at);
            closeBar();
            // Without an open |: the repeat reaches back to the end of the previous one, or to bar
            // 0. "C | G :|" gives first 0 and end 2.
            const std::size_t first = repeatOpen ? repeatFirst : chart.repeats.empty() ? 0 : chart.repeats.back().end;
            const std::size_t end = bars.size() - 1;
            if (end == first)
                return failure(repeatOpen ? repeatAt : at, "an empty repeat: % holds the chord before, N.C. is a rest",
                               ProgressionProblem::EmptyBar);
            chart.repeats.push_back({first, end, 2});
            repeatOpen = false;
            closed = Closed::Repeat;
            barLineAt = std::string_view::npos;
            at += 2;
        } else if (c == '|') {
            noteEmptyBar(at);
            closeBar();
            barLineAt = at;
            ++at;
        } else if (c == '[') {
            // Searching for the line end as well keeps an unclosed [ from taking a ] on a later
            // line.
            const std::size_t close = text.find_first_of("]\n", at);
            if (close == std::string_view::npos || text[close] != ']')
                return failure(at, "[: a section label ends with ] on its line", ProgressionProblem::UnclosedSection);
            std::string_view label = text.substr(at + 1, close - at - 1);
            while (!label.empty() && isSpace(label.front()))
                label.remove_prefix(1);
            while (!label.empty() && isSpace(label.back()))
                label.remove_suffix(1);
            if (label.empty())
                return failure(at, "[]: a section label needs a name", ProgressionProblem::EmptySection);
            // Closing first puts the label on the bar that follows. If the open bar has no marks
            // it is reused, so "[A] [B] C" gives both labels to the bar of C.
            closeBar();
            bars.back().labels.push_back({std::string(label), at});
            closed = Closed::Nothing;
            barLineAt = std::string_view::npos;
            at = close + 1;
        } else {
            const std::size_t begin = at;
            // A token also ends at |, [ or :|, so "G:|" reads as G and a repeat end without
            // needing a space.
            while (at < text.size() && !isSpace(text[at]) && text[at] != '|' && text[at] != '['
                   && !(text[at] == ':' && at + 1 < text.size() && text[at + 1] == '|'))
                ++at;
            const Token token{text.substr(begin, at - begin), begin};
            barLineAt = std::string_view::npos;
            if (const int count = repeatCount(token.text); count >= 0) {
                if (count < 1 || count > kMaxRepeatCount)
                    return failure(begin, std::string(token.text) + ": a bar or a repeat plays 1 to "
                                              + std::to_string(kMaxRepeatCount) + " times",
                                   ProgressionProblem::BadRepeatCount, token.text);
                // Three cases: a count inside a bar with marks closes that bar, one after a closed
                // bar goes to the bar before the open one, and one after :| replaces the default
                // 2. `closed` is then cleared, so a second count in a row, as in "x2 x3", is an
                // error.
                if (!bars.back().marks.empty()) {
                    bars.back().times = count;
                    closeBar();
                } else if (closed == Closed::Bar) {
                    bars[bars.size() - 2].times = count;
                } else if (closed == Closed::Repeat) {
                    chart.repeats.back().times = count;
                } else {
                    return failure(begin, std::string(token.text) + ": no bar or repeat just before it to play again",
                                   ProgressionProblem::CountWithoutBar, token.text);
                }
                closed = Closed::Nothing;
                continue;
            }
            WrittenBar& bar = bars.back();
            // Only texts with bar lines can overfill a bar; the others close it as soon as it is
            // full. markStarts can therefore give every mark at least one beat.
            if (barLines && bar.marks.size() == static_cast<std::size_t>(beatsPerBar))
                return failure(begin, std::string(token.text) + ": more beats than the bar holds",
                               ProgressionProblem::BarTooFull, token.text);
            bar.marks.push_back(token);
            bar.beatEach = beatByBeat;
            // Must come before closeBar, which sets `closed` to Bar; that is how the x2 in "C x2"
            // finds its bar in a text without bar lines.
            closed = Closed::Nothing;
            if (!barLines && (!beatByBeat || bar.marks.size() == static_cast<std::size_t>(beatsPerBar)))
                closeBar();
        }
    }
    if (repeatOpen)
        return failure(repeatAt, "|: without its :|", ProgressionProblem::UnclosedRepeat);
    // Drops the open bar left over at the end, so every bar in the finished chart has at least one
    // mark. One that carries a label is an error instead, as the label would name nothing.
    if (bars.back().marks.empty()) {
        if (!bars.back().labels.empty())
            return failure(bars.back().labels.front().position, "[" + bars.back().labels.front().text
                                                                    + "]: no bar after the section label",
                           ProgressionProblem::SectionWithoutBar, bars.back().labels.front().text);
        bars.pop_back();
    }
    // Bar lines with no symbol at all are no progression, which is the error to name then.
    if (!bars.empty() && emptyBarAt != std::string_view::npos)
        return failure(emptyBarAt, "an empty bar: % holds the chord before, N.C. is a rest",
                       ProgressionProblem::EmptyBar);
    return chart;
}

// The beat each mark of a bar starts on, and the bar's length last.
std::vector<double> markStarts(const WrittenBar& bar, int beatsPerBar)
{
    const int marks = static_cast<int>(bar.marks.size());
    std::vector<double> starts;
    int beat = 0;
    for (int k = 0; k < marks; ++k) {
        starts.push_back(beat);
        // The remainder goes to the first marks: 7 beats over 3 marks are 3 + 2 + 2, so the starts
        // are 0, 3, 5 and the closing 7.
        beat += bar.beatEach ? 1 : beatsPerBar / marks + (k < beatsPerBar % marks ? 1 : 0);
    }
    // In a beat-by-beat bar that is not full, this stretches the last mark: "C / G" in 4/4 gives
    // 0, 1, 2, 4, so G lasts two beats.
    starts.push_back(beatsPerBar);
    return starts;
}

// The written bars' indices in the order they play.
std::vector<std::size_t> playOrder(const Chart& chart, double maxBars)
{
    std::vector<std::size_t> order;
    std::size_t repeat = 0;
    const auto play = [&](std::size_t bar) {
        // Allows one bar past the limit and then stops, so stacked repeats cannot grow the list
        // without bound, while readProgression still sees that the piece is too long.
        for (int t = 0; t < chart.bars[bar].times && static_cast<double>(order.size()) <= maxBars; ++t)
            order.push_back(bar);
    };
    for (std::size_t bar = 0; bar < chart.bars.size(); ++bar) {
        if (repeat < chart.repeats.size() && chart.repeats[repeat].first == bar) {
            const Repeat& r = chart.repeats[repeat++];
            for (int t = 0; t < r.times; ++t)
                for (std::size_t b = r.first; b < r.end; ++b)
                    play(b);
            // The loop's own ++ then moves on to r.end. For "|: C | G :| F" the order is 0, 1, 0,
            // 1, 2.
            bar = r.end - 1;
        } else {
            play(bar);
        }
    }
    return order;
}

// Ticks are rounded at each chord's start, so the lengths add up to the whole piece.
int toTicks(double beats, const Meter& meter)
{
    // At tempo 90 a beat is 66.67 ticks, so beats 1, 2 and 3 fall on 67, 133 and 200. The lengths
    // 67, 66 and 67 still add up to 200, where rounding each length would give 201.
    return static_cast<int>(std::lround(beats * kTicksPerMinute / meter.tempo));
}

} // namespace

// readProgression divides by beatsPerBar and tempo without checking them, so a meter from outside
// has to pass here first.
bool isValidMeter(const Meter& meter)
{
    const int unit = meter.beatUnit;
    const bool unitOk = unit == 1 || unit == 2 || unit == 4 || unit == 8 || unit == 16 || unit == 32;
    return unitOk && meter.beatsPerBar >= 1 && meter.beatsPerBar <= kMaxBeatsPerBar
        && meter.tempo >= kMinTempo && meter.tempo <= kMaxTempo;
}

utils::Result<Progression, ProgressionError> readProgression(std::string_view text, const Meter& meter)
{
    utils::Result<Chart, ProgressionError> reading = readChart(text, meter.beatsPerBar);
    if (!reading)
        return utils::Failure{reading.reason()};
    const Chart chart = std::move(reading).value();
    if (chart.bars.empty())
        return failure(0, "no chord symbol in the progression", ProgressionProblem::NoChord);

    // A day of music is far more than any song; it keeps every tick count inside an int.
    constexpr double kMaxTicks = 24.0 * 3600 * 100;
    // The day limit in bars: 4 beats at tempo 90 give 129600 beats, or 32400 bars.
    const double maxBars = kMaxTicks * meter.tempo / kTicksPerMinute / meter.beatsPerBar;
    Progression progression{meter, {}, {}};
    std::vector<double> rests; // where each N.C. starts a silence
    bool resting = false;
    double barStart = 0;
    const std::vector<std::size_t> order = playOrder(chart, maxBars);
    for (std::size_t played = 0; played < order.size(); ++played) {
        const WrittenBar& bar = chart.bars[order[played]];
        // A label is added each time its bar plays, so a labelled bar inside a repeat yields
        // several sections with different starts.
        for (const Label& label : bar.labels)
            progression.sections.push_back({label.text, label.position, played, barStart});
        const std::vector<double> starts = markStarts(bar, meter.beatsPerBar);
        for (std::size_t k = 0; k < bar.marks.size(); ++k) {
            const Token& token = bar.marks[k];
            const double start = barStart + starts[k];
            // N.C. silences the chord before until the next chord; / and % after it hold the silence.
            if (isNoChord(token.text) || (resting && isHold(token.text))) {
                if (!resting)
                    rests.push_back(start);
                resting = true;
                continue;
            }
            // The same symbol extends the chord only while it sounds; after a rest it starts a new
            // chord. The comparison is by text, so another spelling of the same chord also starts
            // anew.
            const bool hold = isHold(token.text)
                || (!resting && !progression.chords.empty() && progression.chords.back().symbol == token.text);
            if (hold) {
                if (progression.chords.empty())
                    return failure(token.position, std::string(token.text) + ": no chord before it to hold",
                                   ProgressionProblem::NothingToHold, token.text);
                continue;
            }
            if (progression.chords.size() == kMaxProgressionChords)
                return failure(token.position, std::string(token.text) + ": a progression holds at most "
                                                   + std::to_string(kMaxProgressionChords) + " chords",
                               ProgressionProblem::TooManyChords, token.text);
            utils::Result<SymbolChord, SymbolError> symbol = readChordSymbol(token.text);
            if (!symbol) {
                const SymbolError& error = symbol.reason();
                // The symbol's error position counts from the start of the token, so the token's
                // own offset is added to point into the whole text.
                return failure(token.position + error.position, describeSymbolError(token.text, error),
                               ProgressionProblem::UnreadableSymbol, token.text, error);
            }
            // The length here is only the mark's own share and the ticks are placeholders; the
            // last loop overwrites all three. starts[k + 1] exists for the last mark too, because
            // markStarts appends the bar's length.
            progression.chords.push_back({std::string(token.text), token.position, std::move(symbol).value(), start,
                                          starts[k + 1] - starts[k], 0, 0});
            resting = false;
        }
        barStart += meter.beatsPerBar;
        if (barStart * kTicksPerMinute / meter.tempo > kMaxTicks)
            return failure(bar.marks.front().position, "the progression is longer than a day",
                           ProgressionProblem::TooLong);
    }

    // Each chord lasts until the next one or a rest starts, so no sum of shares can leave a gap.
    std::vector<ProgressionChord>& chords = progression.chords;
    // Reached when the text holds only rests, since bars without a chord pass the earlier check.
    if (chords.empty())
        return failure(0, "no chord symbol in the progression", ProgressionProblem::NoChord);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        double end = i + 1 < chords.size() ? chords[i + 1].start : barStart;
        // Rests were added in playing order, so they are sorted and a binary search finds the
        // first one after this chord's start. In 4/4, "C G | N.C. D" has starts 0, 2 and 6 and a
        // rest at 4, so G ends at 4 rather than 6.
        const auto rest = std::upper_bound(rests.begin(), rests.end(), chords[i].start);
        if (rest != rests.end() && *rest < end)
            end = *rest;
        chords[i].beats = end - chords[i].start;
        chords[i].startTick = toTicks(chords[i].start, meter);
        // Subtracting rounded ends, not rounding the length, makes a chord stop on the very tick
        // where the next one starts.
        chords[i].ticks = toTicks(end, meter) - chords[i].startTick;
        if (chords[i].ticks < 1)
            return failure(chords[i].position, chords[i].symbol + ": too short to sound at this tempo",
                           ProgressionProblem::TooShort, chords[i].symbol);
    }
    return progression;
}

} // namespace tonvista::chords
