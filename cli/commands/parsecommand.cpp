// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/parsecommand.h"

#include "cli/frame/jsonwriter.h"
#include "cli/commands/playcommandline.h"
#include "cli/commands/propsoptions.h"
#include "midigen/core/parser/playstringparser.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace tonvista::cli {

namespace {

QString help()
{
    return QStringLiteral(
               "Usage: tonvista-cli parse [PROPS] PLAYSTRING\n"
               "\n"
               "Parses a play string as a play request does and prints one JSON object:\n"
               "chord (the block-chord flag) and events, in play order, each with time\n"
               "(ticks of 10 ms from the start), kind (6 program change, 8 note on,\n"
               "9 note off), value (instrument, key or percussion sound) and channel\n"
               "(0..15). Events on one tick keep the order in which they were made,\n"
               "program changes first.\n"
               "\n"
               "PLAYSTRING  comma-separated items \"delay;note;duration\": C4, 20;E4,\n"
               "            G#4;100, B-3, N60, I24; \"-\" reads it from standard input,\n"
               "            and after \"--\" it may begin with \"-\". Play strings number\n"
               "            octaves their own way: C5 is middle C (MIDI 60), one higher\n"
               "            than scientific pitch, whose middle C is C4\n"
               "\n")
        + PropsOptions::help()
        + QStringLiteral("  -h, --help      Show this help.\n");
}

// Appends `text` at `at`; returns the end.
template <std::size_t N>
char* append(char* at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    return at + N - 1;
}

char* append(char* at, std::int64_t number) { return std::to_chars(at, at + 20, number).ptr; }

// The longest event object: its literal text and four numbers of at most 20 characters.
constexpr std::size_t kLongestEvent = 128;

// Each event as the writer would write its object, made here in one piece: a piece of a million
// items has two million of them.
void writeEvents(JsonWriter& json, const std::vector<midigen::NoteEvent>& events)
{
    json.beginArray();
    for (const midigen::NoteEvent& event : events) {
        char* at = append(json.rawValueRoom(kLongestEvent), "{\"time\": ");
        at = append(at, event.time);
        at = append(at, ", \"kind\": ");
        at = append(at, std::int64_t{event.kind});
        at = append(at, ", \"value\": ");
        at = append(at, std::int64_t{event.value});
        at = append(at, ", \"channel\": ");
        at = append(at, std::int64_t{event.channel});
        at = append(at, "}");
        json.rawValueEnd(at);
    }
    json.endArray();
}

} // namespace

int runParseCommand(const QStringList& arguments, const CliContext& context)
{
    PlayCommandLine commandLine(QStringLiteral("parse"), false);
    utils::Result<PlayArguments, ExitCode> parsed = commandLine.parse(arguments, help(), context);
    if (!parsed)
        return parsed.reason().code;
    auto& [properties, request] = *parsed;

    // Parsed as a play request parses it; nothing is rendered, as nothing of the stream is printed.
    const midigen::ParseResult parsedText =
        midigen::parsePlayStringReleasingText(std::move(request.playString), properties, properties.channel);
    JsonWriter json(context.out);
    json.beginObject().key("chord").boolean(parsedText.chord).key("events");
    writeEvents(json, parsedText.events);
    json.endObject().endLine();
    // The JSON stays the answer; the note tells whoever reads the terminal why it is empty.
    if (parsedText.events.empty())
        context.error(QStringLiteral("the play string gives no events"));
    return kExitOk;
}

} // namespace tonvista::cli
