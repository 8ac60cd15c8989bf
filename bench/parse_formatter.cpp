// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of `tonvista-cli parse -` on parse_bench's pieces, sharing no code with Tonvista: the
// whole input read, its items "delay;note;length" (a note name with an accidental # or - and an
// octave) made into events as the play-string language makes them, a stable sort by time, and the
// JSON written with std::to_chars into one buffer that goes out whenever it is full. Items of any
// other form are not this program's business: it stops with exit 2 at the first one.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bench's pieces last less than 2^32 ticks and play on channel 0.
struct Event {
    std::uint32_t time;
    std::uint8_t value;
    std::uint8_t kind;
};

constexpr std::uint8_t kNoteOn = 8;
constexpr std::uint8_t kNoteOff = 9;

char buffer[64 * 1024];
std::size_t used = 0;

// Room for one event's text at most.
constexpr std::size_t kEventRoom = 128;

void makeRoom(std::size_t bytes)
{
    if (used + bytes > sizeof buffer) {
        std::fwrite(buffer, 1, used, stdout);
        used = 0;
    }
}

template <std::size_t N>
void put(const char (&text)[N])
{
    std::memcpy(buffer + used, text, N - 1);
    used += N - 1;
}

void put(std::int64_t number)
{
    used = static_cast<std::size_t>(std::to_chars(buffer + used, buffer + sizeof buffer, number).ptr - buffer);
}

std::string wholeInput()
{
    std::string text;
    struct stat info{};
    if (fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode))
        text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (ssize_t got; (got = read(STDIN_FILENO, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

bool number(std::string_view text, std::int64_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int semitone(char letter)
{
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    return letter >= 'A' && letter <= 'G' ? kSemitones[letter - 'A'] : -1;
}

} // namespace

int main()
{
    const std::string text = wholeInput();
    std::vector<Event> events;
    events.reserve(2 * static_cast<std::size_t>(std::count(text.begin(), text.end(), ',') + 1));
    std::int64_t time = 0;
    std::int64_t lastLength = -1;
    bool chord = true;
    std::string_view rest(text);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == ' '))
        rest.remove_suffix(1);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t first = item.find(';');
        const std::size_t second = first == std::string_view::npos ? first : item.find(';', first + 1);
        std::int64_t delay = 0;
        std::int64_t length = 0;
        if (second == std::string_view::npos || !number(item.substr(0, first), delay)
            || !number(item.substr(second + 1), length) || length <= 0) {
            std::fprintf(stderr, "parse_formatter: not an item of the bench's pieces\n");
            return 2;
        }
        std::string_view note = item.substr(first + 1, second - first - 1);
        if (note.size() < 2 || semitone(note[0]) < 0) {
            std::fprintf(stderr, "parse_formatter: not a note of the bench's pieces\n");
            return 2;
        }
        int key = semitone(note[0]);
        note.remove_prefix(1);
        if (note[0] == '#' || note[0] == '-') {
            key += note[0] == '#' ? 1 : -1;
            note.remove_prefix(1);
        }
        std::int64_t octave = 0;
        if (!number(note, octave) || octave < 0 || octave > 9) {
            std::fprintf(stderr, "parse_formatter: not an octave of the bench's pieces\n");
            return 2;
        }
        if (delay != 0 || (lastLength >= 0 && length != lastLength))
            chord = false;
        lastLength = length;
        time += delay;
        if (time + length > std::int64_t{std::numeric_limits<std::uint32_t>::max()}) {
            std::fprintf(stderr, "parse_formatter: longer than the bench's pieces\n");
            return 2;
        }
        const auto value = static_cast<std::uint8_t>(12 * octave + key);
        events.push_back({static_cast<std::uint32_t>(time), value, kNoteOn});
        events.push_back({static_cast<std::uint32_t>(time + length), value, kNoteOff});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });

    makeRoom(kEventRoom);
    if (chord)
        put("{\"chord\": true, \"events\": [");
    else
        put("{\"chord\": false, \"events\": [");
    bool first = true;
    for (const Event& event : events) {
        makeRoom(kEventRoom);
        if (!first)
            put(", ");
        first = false;
        put("{\"time\": ");
        put(std::int64_t{event.time});
        put(", \"kind\": ");
        put(std::int64_t{event.kind});
        put(", \"value\": ");
        put(std::int64_t{event.value});
        put(", \"channel\": ");
        put(std::int64_t{0});
        put("}");
    }
    makeRoom(kEventRoom);
    put("]}\n");
    std::fwrite(buffer, 1, used, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
