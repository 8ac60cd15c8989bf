// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/parsecommand.h"

#include "cli/frame/jsonwriter.h"
#include "cli/commands/playcommandline.h"
#include "cli/commands/propsoptions.h"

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

void writeEvents(JsonWriter& json, const std::vector<midigen::NoteEvent>& events)
{
    json.beginArray();
    for (const midigen::NoteEvent& event : events) {
        json.beginObject();
        json.key("time").number(event.time);
        json.key("kind").number(event.kind);
        json.key("value").number(event.value);
        json.key("channel").number(event.channel);
        json.endObject();
    }
    json.endArray();
}

} // namespace

int runParseCommand(const QStringList& arguments, const CliContext& context)
{
    PlayCommandLine commandLine(QStringLiteral("parse"), false);
    const utils::Result<PlayArguments, ExitCode> parsed = commandLine.parse(arguments, help(), context);
    if (!parsed)
        return parsed.reason().code;
    const auto& [properties, request] = *parsed;

    const midigen::RenderedPiece piece = renderPlayRequest(request, properties);
    JsonWriter json(context.out);
    json.beginObject().key("chord").boolean(piece.chord).key("events");
    writeEvents(json, piece.events);
    json.endObject().endLine();
    // The JSON stays the answer; the note tells whoever reads the terminal why it is empty.
    if (piece.events.empty())
        context.error(QStringLiteral("the play string gives no events"));
    return kExitOk;
}

} // namespace tonvista::cli
