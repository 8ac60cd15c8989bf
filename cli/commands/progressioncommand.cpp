// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/progressioncommand.h"

#include "chords/sheet/chordsheet.h"
#include "chords/progressions/progression.h"
#include "chords/progressions/progressionplaystring.h"
#include "chords/progressions/voiceleading.h"
#include "cli/frame/commandline.h"
#include "cli/frame/jsonwriter.h"
#include "cli/commands/playcommand.h"
#include "cli/sheet/sheetmodule.h"
#include "utils/fileoutput.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista::cli {

namespace {

const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli progression [--tempo BPM] [--meter N/M]\n"
    "           [--style block|arpeggio|root] [--play] [--device N]\n"
    "           [--mid FILE] [--wav FILE] [--pdf FILE] [--svg FILE] [--png FILE]\n"
    "           [--paper a4|letter] [--title TEXT] [--inversions] TEXT\n"
    "\n"
    "Reads a chord progression, leads its voices and prints one JSON object a\n"
    "chord in an array: symbol (the canonical name), start and beats (in beats\n"
    "of the meter), notes (MIDI note numbers, ascending) and tones (the notes\n"
    "spelled by harmony, in the same order).\n"
    "\n"
    "TEXT  chord symbols separated by spaces, bars by |: \"Dm7 G7 | Cmaj7 | % |\".\n"
    "      Without bar lines each symbol fills a bar; a bar of several symbols\n"
    "      splits its beats evenly; % or the same symbol again holds the chord.\n"
    "      Several arguments are one text; \"-\" reads it from standard input.\n"
    "\n"
    "Voice leading: common tones are held and the other notes move by the\n"
    "smallest steps, the symbol's bass lowest, every note on the window's two\n"
    "octaves (C4 to C6); the first chord in close position near middle C.\n"
    "\n"
    "Options:\n"
    "  --tempo BPM    beats a minute, 20 to 400 (default 90)\n"
    "  --meter N/M    N beats of 1/M a bar, N 1 to 32, M 1 2 4 8 16 or 32\n"
    "                 (default 4/4); the tempo counts these beats\n"
    "  --style S      block (voice-led chords, the default), arpeggio (each\n"
    "                 voice-led chord broken upward, 20 ticks apart, as the\n"
    "                 arpeggio button plays) or root (each chord as the window\n"
    "                 plays it, close position from its bass)\n"
    "  --play         play it live, as play does\n"
    "  --device N     with --play: the MIDI output device, as for play\n"
    "  --mid FILE     write it as a Standard MIDI File, as play --mid does\n"
    "  --wav FILE     render it to a WAV file, as play --wav does\n"
    "  --pdf FILE     write the chord sheet, a keyboard diagram a chord with its\n"
    "                 name and tones, as a PDF; --svg and --png as SVG and PNG\n"
    "                 (150 dots per inch, the pages one below the other)\n"
    "  --paper P      the sheet's paper: a4 (the default) or letter\n"
    "  --title TEXT   the sheet's title (default: the progression)\n"
    "  --inversions   TEXT is one chord; the sheet shows it and each of its\n"
    "                 inversions, from each bass as the window lights them\n"
    "  -h, --help     Show this help.\n");

struct Style {
    const char* name;
    chords::VoicingStyle voicing;
    chords::PlayPattern pattern;
};

constexpr Style kStyles[] = {
    {"block", chords::VoicingStyle::VoiceLed, chords::PlayPattern::Block},
    {"arpeggio", chords::VoicingStyle::VoiceLed, chords::PlayPattern::Arpeggio},
    {"root", chords::VoicingStyle::RootPosition, chords::PlayPattern::Block},
};

std::optional<chords::Meter> parseMeter(const QString& text, chords::Meter meter)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,3})/([0-9]{1,3})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    meter.beatsPerBar = match.captured(1).toInt();
    meter.beatUnit = match.captured(2).toInt();
    if (!chords::isValidMeter(meter))
        return std::nullopt;
    return meter;
}

// The note's tone as harmony spells it.
std::string toneOf(const chords::SymbolChord& chord, int note)
{
    for (int k = 0; k < chord.toneCount; ++k)
        if (chords::noteindex(chord.tableTones[static_cast<std::size_t>(k)]) == note % 12)
            return chord.theoryTones[static_cast<std::size_t>(k)];
    return {};
}

void writeProgression(JsonWriter& json, const chords::Progression& progression,
                      const std::vector<chords::Voicing>& voicings)
{
    json.beginArray();
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        const chords::ProgressionChord& chord = progression.chords[i];
        json.beginObject();
        json.key("symbol").string(chord.chord.name);
        json.key("start").decimal(chord.start);
        json.key("beats").decimal(chord.beats);
        json.key("notes").beginArray();
        for (int note : voicings[i])
            json.number(note);
        json.endArray();
        json.key("tones").beginArray();
        for (int note : voicings[i])
            json.string(toneOf(chord.chord, note));
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

struct SheetOption {
    const char* option;
    SheetFormat format;
};

constexpr SheetOption kSheetFormats[] = {
    {"pdf", SheetFormat::Pdf},
    {"svg", SheetFormat::Svg},
    {"png", SheetFormat::Png},
};

bool asksForSheet(std::string_view argument)
{
    for (const SheetOption& format : kSheetFormats) {
        const std::string option = std::string("--") + format.option;
        if (argument == option || argument.rfind(option + "=", 0) == 0)
            return true;
    }
    return false;
}

} // namespace

bool needsGuiApplication(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "progression") != 0)
        return false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (asksForSheet(argv[i]))
            return true;
    }
    return false;
}

int runProgressionCommand(const QStringList& arguments, const CliContext& context)
{
    QCommandLineParser parser;
    const QCommandLineOption tempoOption(QStringLiteral("tempo"), QStringLiteral("Tempo."), QStringLiteral("BPM"));
    const QCommandLineOption meterOption(QStringLiteral("meter"), QStringLiteral("Meter."), QStringLiteral("N/M"));
    const QCommandLineOption styleOption(QStringLiteral("style"), QStringLiteral("Style."), QStringLiteral("S"));
    const QCommandLineOption playOption(QStringLiteral("play"), QStringLiteral("Play it."));
    const QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("Device."), QStringLiteral("N"));
    const QCommandLineOption midOption(QStringLiteral("mid"), QStringLiteral("MIDI file."), QStringLiteral("FILE"));
    const QCommandLineOption wavOption(QStringLiteral("wav"), QStringLiteral("WAV file."), QStringLiteral("FILE"));
    const QCommandLineOption paperOption(QStringLiteral("paper"), QStringLiteral("Paper."), QStringLiteral("P"));
    const QCommandLineOption titleOption(QStringLiteral("title"), QStringLiteral("Title."), QStringLiteral("TEXT"));
    const QCommandLineOption inversionsOption(QStringLiteral("inversions"), QStringLiteral("Inversions."));
    parser.addOptions({tempoOption, meterOption, styleOption, playOption, deviceOption, midOption, wavOption,
                       paperOption, titleOption, inversionsOption});
    std::vector<QCommandLineOption> sheetOptions;
    for (const SheetOption& format : kSheetFormats)
        sheetOptions.emplace_back(QLatin1String(format.option), QStringLiteral("Sheet."), QStringLiteral("FILE"));
    for (const QCommandLineOption& option : sheetOptions)
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("The progression."));
    if (const auto done = parseCommandLine(parser, arguments, kHelp, context))
        return *done;

    chords::Meter meter;
    if (parser.isSet(tempoOption)) {
        const auto tempo = parseIntegerOption(QStringLiteral("tempo"), parser.value(tempoOption), context,
                                              chords::kMinTempo, chords::kMaxTempo);
        if (!tempo)
            return kExitUsage;
        meter.tempo = static_cast<int>(*tempo);
    }
    if (parser.isSet(meterOption)) {
        const auto parsed = parseMeter(parser.value(meterOption), meter);
        if (!parsed)
            return context.usageError(
                QStringLiteral("--meter takes N/M with N from 1 to 32 and M one of 1 2 4 8 16 32, not \"%1\"")
                    .arg(parser.value(meterOption)));
        meter = *parsed;
    }
    const Style* style = &kStyles[0];
    if (parser.isSet(styleOption)) {
        style = nullptr;
        for (const Style& s : kStyles)
            if (parser.value(styleOption) == QLatin1String(s.name))
                style = &s;
        if (style == nullptr)
            return context.usageError(QStringLiteral("--style takes block, arpeggio or root, not \"%1\"")
                                          .arg(parser.value(styleOption)));
    }
    const bool toFiles = parser.isSet(midOption) || parser.isSet(wavOption);
    if (parser.isSet(playOption) && toFiles)
        return context.usageError(QStringLiteral("--play plays live; --mid and --wav write files instead (see --help)"));
    if (parser.isSet(deviceOption) && !parser.isSet(playOption))
        return context.usageError(QStringLiteral("--device chooses where --play plays (see --help)"));

    chords::PaperSize paper = chords::PaperSize::A4;
    if (parser.isSet(paperOption)) {
        const QString value = parser.value(paperOption);
        if (value == QLatin1String("letter"))
            paper = chords::PaperSize::Letter;
        else if (value != QLatin1String("a4"))
            return context.usageError(QStringLiteral("--paper takes a4 or letter, not \"%1\"").arg(value));
    }
    for (const QCommandLineOption& option : sheetOptions)
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return context.usageError(QStringLiteral("--%1 takes a file name").arg(option.names().constFirst()));
    for (const QCommandLineOption* option : {&midOption, &wavOption})
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return context.usageError(QStringLiteral("--%1 takes a file name").arg(option->names().constFirst()));

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return context.usageError(QStringLiteral("progression needs the TEXT of a progression (see --help)"));
    const std::string text = positional == QStringList{QStringLiteral("-")}
                                 ? context.in.readAll().toStdString()
                                 : positional.join(QLatin1Char(' ')).toStdString();

    const chords::ProgressionReading reading = chords::readProgression(text, meter);
    if (!reading) {
        const chords::ProgressionError& error = reading.error();
        // Led by the place, so that a symbol at the head of the message keeps its letters' case.
        return context.usageError(QStringLiteral("character %1 of the progression: %2")
                                      .arg(error.position + 1)
                                      .arg(QString::fromStdString(error.message)));
    }
    const chords::Progression& progression = reading.progression();
    if (parser.isSet(inversionsOption) && progression.chords.size() != 1)
        return context.usageError(QStringLiteral("--inversions takes one chord symbol, not %1").arg(progression.chords.size()));
    std::vector<chords::SymbolChord> symbolChords;
    for (const chords::ProgressionChord& chord : progression.chords)
        symbolChords.push_back(chord.chord);
    const std::vector<chords::Voicing> voicings = chords::voiceChords(symbolChords, style->voicing);
    JsonWriter json(context.out);
    writeProgression(json, progression, voicings);
    json.endLine();

    const QString title = parser.isSet(titleOption) ? parser.value(titleOption)
                                                    : QString::fromStdString(text).simplified();
    chords::ChordSheet sheet = parser.isSet(inversionsOption)
                                   ? chords::inversionsSheet(progression.chords.front().chord, paper)
                                   : chords::progressionSheet(progression, voicings, title.toStdString(), paper);
    sheet.title = title.toStdString();
    for (std::size_t i = 0; i < sheetOptions.size(); ++i) {
        if (!parser.isSet(sheetOptions[i]))
            continue;
        const utils::Result<SheetModule*> sheets = sheetModule();
        if (!sheets)
            return context.failure(sheets.reason());
        const utils::Result<QByteArray> bytes = (*sheets)->drawSheet(sheet, kSheetFormats[i].format);
        if (!bytes)
            return context.failure(bytes.reason());
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
        const utils::Status saved =
            utils::saveFile(parser.value(sheetOptions[i]), std::span(data, static_cast<std::size_t>(bytes->size())));
        if (!saved)
            return context.failure(utils::writeError(parser.value(sheetOptions[i]), saved.reason()));
    }

    if (!parser.isSet(playOption) && !toFiles)
        return kExitOk;
    // Played and written by the play command itself, so the piece sounds and is saved as any other.
    QStringList play;
    for (const QCommandLineOption* option : {&deviceOption, &midOption, &wavOption})
        if (parser.isSet(*option))
            play << QStringLiteral("--") + option->names().constFirst() << parser.value(*option);
    play << QStringLiteral("--")
         << QString::fromStdString(chords::progressionPlayString(progression, voicings, style->pattern));
    return runPlayCommand(play, context);
}

} // namespace tonvista::cli
