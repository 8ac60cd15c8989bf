// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parsecommand.h"

#include "cli/jsonwriter.h"
#include "cli/playcommandline.h"
#include "cli/propsoptions.h"

#include <vector>

namespace tonvista::cli {

namespace {

// Turns the parse command's arguments into a play request, renders that to timed events and prints
// them as one JSON object. Parsing the command line comes first and fills both the properties and
// the request, so rendering starts only once it reports nothing. The help text joins this
// command's own lines to those of PropsOptions, so both need the same column layout.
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
               "            and after \"--\" it may begin with \"-\"\n"
               "\n")
        + PropsOptions::help()
        + QStringLiteral("  -h, --help      Show this help.\n");
}

// Each event becomes one object and the vector's order is kept, so events on one tick stay in the
// order the renderer gave them. An event with time 20, kind 8, value 60 and channel 0 reads as a
// note on, 200 ms from the start.
QString eventsJson(const std::vector<midigen::NoteEvent>& events)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(events.size()));
    for (const midigen::NoteEvent& event : events)
        items.append(JsonObjectWriter()
                         .add("time", jsonNumber(event.time))
                         .add("kind", jsonNumber(event.kind))
                         .add("value", jsonNumber(event.value))
                         .add("channel", jsonNumber(event.channel))
                         .text());
    return jsonArray(items);
}

} // namespace

int runParseCommand(const QStringList& arguments, const CliContext& context)
{
    PlayCommandLine commandLine(QStringLiteral("parse"), false);
    midigen::MidiGenProperties properties;
    PlayRequest request;
    // A value here is the exit code of a run that is already over, and it is returned before
    // anything is rendered.
    if (const auto done = commandLine.parse(arguments, help(), context, properties, request))
        return *done;

    const midigen::RenderedPiece piece = renderPlayRequest(request, properties);
    context.print(JsonObjectWriter()
                      .add("chord", jsonBool(piece.chord))
                      .add("events", eventsJson(piece.events))
                      .text()
                  + QLatin1Char('\n'));
    // The JSON stays the answer; the note tells whoever reads the terminal why it is empty.
    if (piece.events.empty())
        context.error(QStringLiteral("the play string gives no events"));
    // A play string without events still counts as success, so a script must look at the events
    // array and not at the exit code.
    return kExitOk;
}

} // namespace tonvista::cli
