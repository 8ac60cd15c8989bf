// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of `tonvista-cli parse -`: the same parser, its events written as the same JSON by a
// hand-written formatter straight into one buffer that goes out whenever it is full.
#include "midigen/core/parser/playstringparser.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

char buffer[64 * 1024];
std::size_t used = 0;

// Room for the longest piece put at once: a literal below or a number.
constexpr std::size_t kRoom = 32;

void makeRoom()
{
    if (used + kRoom > sizeof buffer) {
        std::fwrite(buffer, 1, used, stdout);
        used = 0;
    }
}

void put(std::string_view text)
{
    makeRoom();
    std::memcpy(buffer + used, text.data(), text.size());
    used += text.size();
}

void put(std::int64_t number)
{
    makeRoom();
    used = static_cast<std::size_t>(std::to_chars(buffer + used, buffer + sizeof buffer, number).ptr - buffer);
}

} // namespace

int main()
{
    std::string text;
    char chunk[64 * 1024];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;)
        text.append(chunk, read);
    const tonvista::midigen::MidiGenProperties properties;
    const auto parsed = tonvista::midigen::ParsePlayString(text, properties, properties.channel);
    put(parsed.chord ? std::string_view("{\"chord\": true, \"events\": [")
                     : std::string_view("{\"chord\": false, \"events\": ["));
    std::string_view separator;
    for (const tonvista::midigen::NoteEvent& event : parsed.events) {
        put(separator);
        put(std::string_view("{\"time\": "));
        put(event.time);
        put(std::string_view(", \"kind\": "));
        put(event.kind);
        put(std::string_view(", \"value\": "));
        put(event.value);
        put(std::string_view(", \"channel\": "));
        put(event.channel);
        put(std::string_view("}"));
        separator = ", ";
    }
    put(std::string_view("]}\n"));
    std::fwrite(buffer, 1, used, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
