// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/rendercommand.h"

#include "cli/commands/playcommandline.h"
#include "cli/commands/propsoptions.h"
#include "midigen/core/renderer/streambuffer.h"

#include <QByteArray>

#include <cstdio>

namespace tonvista::cli {

namespace {

QString help()
{
    return QStringLiteral(
               "Usage: tonvista-cli render [PROPS] [--raw] (PLAYSTRING | --note N)\n"
               "\n"
               "Renders what a play request would send: the set-up block, then the\n"
               "piece's events, one line each: DELTA STREAMID 0xEVENTWORD (delta in\n"
               "ticks of 10 ms; the word holds status, data bytes and the callback\n"
               "flag). A play string that gives no events prints nothing and exits 1.\n"
               "\n"
               "One live request of the tone generator plays one stream buffer, at\n"
               "most 5,461 events (65,535 bytes); render shows that buffer. Of a longer\n"
               "piece it prints the first 5,461 events and says so on standard error;\n"
               "play, --mid and --wav take the whole piece.\n"
               "\n"
               "PLAYSTRING  a play string as for parse; \"-\" reads it from standard input\n"
               "--note N    one note as PlayNote plays it (N is limited to 0..127)\n"
               "--raw       write the event buffer's bytes instead: 12 per event,\n"
               "            little-endian\n"
               "\n")
        + PropsOptions::help()
        + QStringLiteral("  -h, --help      Show this help.\n");
}

// Gives one line per event in buffer order, for example "50 0 0x00403C90" for a delta of 50 on
// stream 0. The word is padded to eight digits, so leading zero bytes stay visible.
QByteArray eventLines(const midigen::StreamBuffer& buffer)
{
    QByteArray text;
    // 24 bytes a line is only an estimate to save reallocations; longer lines still fit, as the
    // array grows.
    text.reserve(static_cast<qsizetype>(buffer.count()) * 24);
    for (const midigen::StreamEvent& event : buffer.events()) {
        // The longest line is two ten-digit numbers, two spaces, ten characters of hex and a
        // newline: 33 characters, 34 with the terminator.
        char line[48];
        const int length = std::snprintf(line, sizeof line, "%u %u 0x%08X\n", event.delta,
                                         event.streamId, event.word);
        // snprintf's length leaves out the terminator, so no zero byte gets into the output.
        text.append(line, length);
    }
    return text;
}

} // namespace

int runRenderCommand(const QStringList& arguments, const CliContext& context)
{
    PlayCommandLine commandLine(QStringLiteral("render"), true);
    const QCommandLineOption rawOption(QStringLiteral("raw"), QStringLiteral("Raw bytes."));
    // Has to be added before parse(), or --raw would be rejected as unknown.
    commandLine.parser().addOption(rawOption);
    const utils::Result<PlayArguments, ExitCode> parsed = commandLine.parse(arguments, help(), context);
    if (!parsed)
        return parsed.reason().code;
    // These names refer into `parsed`, which therefore has to live until the rendering is done.
    const auto& [properties, request] = *parsed;

    const midigen::RenderedPiece piece = renderPlayRequest(request, properties, midigen::StreamLimit::OneBuffer);
    // Checked before anything is written, so a failing run leaves the output empty.
    if (piece.events.empty())
        return context.failure(QStringLiteral("the play string gives no events"));
    // A shortened piece is still a success: the notice goes out through context.error(), apart
    // from the event output, and the command goes on to return kExitOk.
    if (piece.stream.droppedEvents())
        context.error(QStringLiteral("the piece is longer than one stream buffer: this output is its first %1 events "
                                    "(play, --mid and --wav take it whole)")
                         .arg(midigen::kMaxStreamEvents));

    if (commandLine.parser().isSet(rawOption)) {
        // The size is passed explicitly because event data may contain zero bytes. Three events
        // make 36 bytes, with no header or separator.
        const auto bytes = piece.stream.bytes();
        context.out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    } else {
        context.out.write(eventLines(piece.stream));
    }
    return kExitOk;
}

} // namespace tonvista::cli
