// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/progressioncommand.h"

#include "chords/sheet/chordsheet.h"
#include "chords/progressions/progression.h"
#include "chords/progressions/progressionplaystring.h"
#include "chords/progressions/voiceleading.h"
#include "chords/voicing/voicedtonename.h"
#include "cli/commands/voicingoption.h"
#include "cli/frame/commandline.h"
#include "cli/frame/fileoptions.h"
#include "cli/frame/jsonwriter.h"
#include "cli/frame/spellingoption.h"
#include "cli/commands/playrenderedpiece.h"
#include "cli/sheet/sheetmodule.h"
#include "performance/progressionperformance.h"
#include "utils/fileoutput.h"
#include "utils/temporaryfiles.h"
#include "utils/wholeinput.h"
#include "utils/reasontext.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tonvista::cli {

namespace {

// Reads a chord progression, prints its voiced chords as JSON and, if asked, draws chord sheets,
// plays the piece or writes it to MIDI and WAV files. The options are read and checked first, then
// the text, which is parsed and voiced into one structure that the JSON, the sheets and the
// performance share. Sheets are staged as temporary files here; playing and the other files are
// left to playRenderedPiece, which gets the staged sheets to commit along with its own. The lists
// of chords and of hand voicings run in parallel, and so do the table of sheet formats and the
// options made from it.
const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli progression [--tempo BPM] [--meter N/M]\n"
    "           [--style block|arpeggio|root] [--voicing STYLE]\n"
    "           [--left-velocity N] [--right-velocity N] [--play] [--device N]\n"
    "           [--mid FILE] [--wav FILE] [--pdf FILE] [--svg FILE] [--png FILE]\n"
    "           [--paper a4|letter] [--title TEXT] [--inversions]\n"
    "           [--spelling table|theory] TEXT\n"
    "\n"
    "Reads a chord progression, voices it for two hands and prints one JSON\n"
    "object a chord in an array: symbol (the canonical name), start and beats\n"
    "(in beats of the meter), notes (MIDI note numbers of both hands,\n"
    "ascending), left and right (each hand's MIDI notes, ascending) and tones\n"
    "(the notes spelled by harmony, in the order of notes).\n"
    "\n"
    "TEXT  a lead sheet: chord symbols separated by spaces, bars by |:\n"
    "      \"[A] |: Dm7 / G7 / | Cmaj7 | % :| x2 | N.C. |\". Without bar lines each\n"
    "      symbol fills a bar. Each symbol, / or % is a beat (\"C / G /\"); fewer\n"
    "      than the bar's beats split it in whole beats, the first ones longer\n"
    "      (three in 4/4: 2 + 1 + 1), and more are an error. /, % or the same\n"
    "      symbol again holds the chord; N.C. (or NC) is a rest, a bar or a beat.\n"
    "      |: ... :| plays twice (a :| alone repeats from the start), xN after a\n"
    "      bar or :| plays it N times (1 to 99); [Intro], [A], [Chorus] label the\n"
    "      bar they start. An empty bar, \"C | | G\", is an error.\n"
    "      Several arguments are one text; \"-\" reads it from standard input.\n"
    "\n"
    "MIDI note numbers count middle C as 60.\n"
    "\n"
    "Options:\n"
    "  --tempo BPM    beats a minute, 20 to 400 (default 90)\n"
    "  --meter N/M    N beats of 1/M a bar, N 1 to 32, M 1 2 4 8 16 or 32\n"
    "                 (default 4/4); the tempo counts these beats\n"
    "  --style S      how each chord is played: block (struck together, the\n"
    "                 default), arpeggio (broken upward, 20 ticks apart, as the\n"
    "                 arpeggio button plays) or root (struck together, voiced as\n"
    "                 --voicing root voices it)\n"
    "%1"
    "  --left-velocity N, --right-velocity N\n"
    "                 how hard each hand strikes its keys, MIDI velocities 1 to\n"
    "                 127 (default 84 and 96: the bass a little under the chord)\n"
    "\n"
    "Played (--play, --mid, --wav) as the progression window plays it: a piano\n"
    "in the main window's hall (reverb 100), the sustain pedal pressed just\n"
    "after each chord is struck and lifted as the next is struck.\n"
    "\n"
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
    "  --spelling S   the tones of the JSON and the sheet: theory (the default),\n"
    "                 one letter per degree (Ab C Eb Gb for Ab7), or table, the\n"
    "                 window's classic sharp and flat tables (Ab C D# Gb)\n"
    "  -h, --help     Show this help.\n"
    "\n"
    "The files of one command (sheets, MIDI, WAV) are written as play writes\n"
    "its files: all of them or none, no two options naming one file, \"-\"\n"
    "refused; a FIFO that no program reads from blocks until one does.\n");

// The voicing option's own help fills the %1 in the text. Other percent signs in kHelp must not be
// followed by a digit, or arg would take them for places to fill; the "% :|" of the example is
// left alone.
QString help() { return kHelp.arg(voicingHelp(17)); }

// One word that --style takes and what it stands for. The flag is separate from the pattern
// because root changes which notes are voiced and not how they are struck.
struct Style {
    const char* name;
    chords::PlayPattern pattern;
    bool rootVoicing; // the older --style root: block chords of the root voicing
};

// The first row is the default: PieceOptions and readStyle both refer to kStyles[0], so a new
// style belongs further down. A new row also needs its word in the help and in readStyle's error
// message.
constexpr Style kStyles[] = {
    {"block", chords::PlayPattern::Block, false},
    {"arpeggio", chords::PlayPattern::Arpeggio, false},
    {"root", chords::PlayPattern::Block, true},
};

// Takes a meter whose tempo is already set and replaces just the bar's fields, so the tempo comes
// through. With "3/4", beatsPerBar becomes 3 and beatUnit 4.
std::optional<chords::Meter> parseMeter(const QString& text, chords::Meter meter)
{
    // At most three digits a side, so toInt cannot overflow. The form says nothing of the range:
    // "0/4" and "4/3" match it and are left to isValidMeter. Being static, the expression is built
    // once.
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

// Needs hands[i] to be the voicing of chords[i]. The loop counts by hands and indexes chords
// without a check, so there may not be more voicings than chords.
void writeProgression(JsonWriter& json, const chords::Progression& progression,
                      const std::vector<chords::HandVoicing>& hands, bool byDegree)
{
    json.beginArray();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const chords::ProgressionChord& chord = progression.chords[i];
        // The numbers and the tone names below are both written from this one list, which is what
        // keeps the n-th tone the name of the n-th note.
        const chords::Voicing notes = hands[i].notes();
        json.beginObject();
        json.key("symbol").string(chord.chord.name);
        json.key("start").decimal(chord.start);
        json.key("beats").decimal(chord.beats);
        json.key("notes").beginArray();
        for (int note : notes)
            json.number(note);
        json.endArray();
        writeHands(json, hands[i]);
        json.key("tones").beginArray();
        for (int note : notes)
            json.string(chords::voicedToneName(chord.chord, note, byDegree));
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

struct SheetOption {
    const char* option;
    SheetFormat format;
};

// The order is shared with m_sheets: the constructor makes one option a row, and readOutputOptions
// finds an option's format by the same index. A new row is thereby an option and a format at once,
// and asksForSheet knows it too.
constexpr SheetOption kSheetFormats[] = {
    {"pdf", SheetFormat::Pdf},
    {"svg", SheetFormat::Svg},
    {"png", SheetFormat::Png},
};

// Looks at one raw argument, without a parser. It accepts "--pdf" and "--pdf=a.pdf" but not
// "--pdfs": what follows the name must be nothing or an equals sign.
bool asksForSheet(std::string_view argument)
{
    for (const SheetOption& format : kSheetFormats) {
        const std::string option = std::string("--") + format.option;
        // rfind with start 0 can match at the beginning alone, so it tests for a prefix without
        // searching the rest.
        if (argument == option || argument.rfind(option + "=", 0) == 0)
            return true;
    }
    return false;
}

struct SheetFile {
    SheetFormat format;
    QString path;
};

// How the options ask for the piece to be made.
struct PieceOptions {
    // readPieceOptions fills this struct by position, so a field added or moved here has to be
    // added or moved there too.
    chords::Meter meter;
    Style style = kStyles[0];
    chords::VoicingStyle voicing = chords::VoicingStyle::Close;
    bool inversions = false;
    bool byDegree = true; // the tones spelled by harmony, else from the classic tables
    // Keeps its own default for each hand unless that hand's velocity option is given.
    performance::Touch touch;
};

// Where the options ask for the piece to go besides the JSON.
struct OutputOptions {
    // Filled by position in readOutputOptions, as PieceOptions is in its reader.
    chords::PaperSize paper = chords::PaperSize::A4;
    // Without a value, buildSheet makes the title from the progression's text.
    std::optional<QString> title;
    std::vector<SheetFile> sheets;
    // The play command's --device, --mid and --wav, when the piece is played or written.
    std::optional<QStringList> playArguments;
};

// What the options ask for, read and checked.
struct ProgressionRequest {
    PieceOptions piece;
    OutputOptions outputs;
};

// The command's options on one parser, read in the order the errors are reported.
class ProgressionCommandLine {
public:
    ProgressionCommandLine();

    // Fails when the command is done already: after --help, or after a usage error.
    [[nodiscard]] utils::Result<ProgressionRequest, ExitCode> parse(const QStringList& arguments,
                                                                    const CliContext& context);
    // The progression's text: the arguments as one, or "-" for all of standard input.
    [[nodiscard]] utils::Result<std::string, ExitCode> readText(const CliContext& context) const;

private:
    [[nodiscard]] utils::Result<PieceOptions, ExitCode> readPieceOptions(const CliContext& context) const;
    [[nodiscard]] utils::Result<OutputOptions, ExitCode> readOutputOptions(const CliContext& context) const;
    [[nodiscard]] utils::Result<chords::Meter, ExitCode> readMeter(const CliContext& context) const;
    [[nodiscard]] utils::Result<Style, ExitCode> readStyle(const CliContext& context) const;
    // Needs the style read already, since --style root settles the voicing.
    [[nodiscard]] utils::Result<chords::VoicingStyle, ExitCode> readVoicingStyle(const Style& style,
                                                                                 const CliContext& context) const;
    [[nodiscard]] utils::Result<void, ExitCode> checkPlayOptions(const CliContext& context) const;
    [[nodiscard]] utils::Result<chords::PaperSize, ExitCode> readPaper(const CliContext& context) const;
    [[nodiscard]] utils::Result<void, ExitCode> checkFileNames(const CliContext& context) const;
    [[nodiscard]] bool writesFiles() const;
    [[nodiscard]] QStringList playArguments() const;

    // Holds the parsed arguments that every reader below asks, so parse has to run before
    // readText.
    QCommandLineParser m_parser;
    const QCommandLineOption m_tempo{QStringLiteral("tempo"), QStringLiteral("Tempo."), QStringLiteral("BPM")};
    const QCommandLineOption m_meter{QStringLiteral("meter"), QStringLiteral("Meter."), QStringLiteral("N/M")};
    const QCommandLineOption m_style{QStringLiteral("style"), QStringLiteral("Style."), QStringLiteral("S")};
    const QCommandLineOption m_play{QStringLiteral("play"), QStringLiteral("Play it.")};
    const QCommandLineOption m_device{QStringLiteral("device"), QStringLiteral("Device."), QStringLiteral("N")};
    const QCommandLineOption m_mid{QStringLiteral("mid"), QStringLiteral("MIDI file."), QStringLiteral("FILE")};
    const QCommandLineOption m_wav{QStringLiteral("wav"), QStringLiteral("WAV file."), QStringLiteral("FILE")};
    const QCommandLineOption m_paper{QStringLiteral("paper"), QStringLiteral("Paper."), QStringLiteral("P")};
    const QCommandLineOption m_title{QStringLiteral("title"), QStringLiteral("Title."), QStringLiteral("TEXT")};
    const QCommandLineOption m_inversions{QStringLiteral("inversions"), QStringLiteral("Inversions.")};
    const QCommandLineOption m_spelling = spellingCommandLineOption();
    const QCommandLineOption m_voicing = voicingCommandLineOption();
    const QCommandLineOption m_leftVelocity{QStringLiteral("left-velocity"), QStringLiteral("Velocity."), QStringLiteral("N")};
    const QCommandLineOption m_rightVelocity{QStringLiteral("right-velocity"), QStringLiteral("Velocity."),
                                             QStringLiteral("N")};
    std::vector<QCommandLineOption> m_sheets; // in the order of kSheetFormats
};

ProgressionCommandLine::ProgressionCommandLine()
{
    // The sheet options are not in this list, because they are made from kSheetFormats below.
    m_parser.addOptions(
        {m_tempo, m_meter, m_style, m_voicing, m_leftVelocity, m_rightVelocity, m_play, m_device, m_mid, m_wav,
         m_paper, m_title, m_inversions, m_spelling});
    // All the options are built before they are handed to the parser; m_sheets keeps its own
    // objects, which the readers later pass to isSet and value.
    for (const SheetOption& format : kSheetFormats)
        m_sheets.emplace_back(QLatin1String(format.option), QStringLiteral("Sheet."), QStringLiteral("FILE"));
    for (const QCommandLineOption& option : m_sheets)
        m_parser.addOption(option);
    // This describes TEXT to the parser but does not demand it; readText reports a missing text.
    m_parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("The progression."));
}

// Stops at the first error, so one mistake is reported a run: first what the parser rejects, then
// the piece's options, then the outputs'. The text itself is not touched here, so standard input
// is still unread when parse returns.
utils::Result<ProgressionRequest, ExitCode> ProgressionCommandLine::parse(const QStringList& arguments,
                                                                          const CliContext& context)
{
    if (const auto parsed = parseCommandLine(m_parser, arguments, help(), context); !parsed)
        return utils::Failure{parsed.reason()};
    const utils::Result<PieceOptions, ExitCode> piece = readPieceOptions(context);
    if (!piece)
        return utils::Failure{piece.reason()};
    const utils::Result<OutputOptions, ExitCode> outputs = readOutputOptions(context);
    if (!outputs)
        return utils::Failure{outputs.reason()};
    return ProgressionRequest{*piece, *outputs};
}

// The style comes before the voicing because readVoicingStyle depends on it. Each reader reports
// its own error, and the exit code is just passed upward.
utils::Result<PieceOptions, ExitCode> ProgressionCommandLine::readPieceOptions(const CliContext& context) const
{
    const utils::Result<chords::Meter, ExitCode> meter = readMeter(context);
    if (!meter)
        return utils::Failure{meter.reason()};
    const utils::Result<Style, ExitCode> style = readStyle(context);
    if (!style)
        return utils::Failure{style.reason()};
    const utils::Result<chords::VoicingStyle, ExitCode> voicing = readVoicingStyle(*style, context);
    if (!voicing)
        return utils::Failure{voicing.reason()};
    const utils::Result<bool, ExitCode> byDegree = readSpelling(m_parser, m_spelling, context);
    if (!byDegree)
        return utils::Failure{byDegree.reason()};
    // The empty braces at the end leave the touch at its defaults, which the loop below overwrites
    // hand by hand.
    PieceOptions options{*meter, *style, *voicing, m_parser.isSet(m_inversions), *byDegree, {}};
    // The pointers lead into the local options, so the struct has to be complete before this loop
    // and returned after it.
    for (const auto& [option, value] : {std::pair{&m_leftVelocity, &options.touch.left},
                                        std::pair{&m_rightVelocity, &options.touch.right}}) {
        if (!m_parser.isSet(*option))
            continue;
        // Bounded here, so the cast to int below cannot lose anything; a value outside the range
        // is a usage error and is not clamped.
        const auto velocity = parseIntegerOption(option->names().constFirst(), m_parser.value(*option), context,
                                                 performance::kSoftestTouch, performance::kHardestTouch);
        if (!velocity)
            return utils::Failure{velocity.reason()};
        *value = static_cast<int>(*velocity);
    }
    return options;
}

utils::Result<chords::VoicingStyle, ExitCode> ProgressionCommandLine::readVoicingStyle(const Style& style,
                                                                                       const CliContext& context) const
{
    // Read even when --style root will settle the voicing, so that a misspelled --voicing is still
    // reported.
    const utils::Result<chords::VoicingStyle, ExitCode> voicing = readVoicing(m_parser, m_voicing, context);
    // Returns both a failure and the plain case, a style that leaves the voicing to --voicing or
    // its default.
    if (!voicing || !style.rootVoicing)
        return voicing;
    // "--style root --voicing root" agrees with itself and passes; another voicing beside --style
    // root is refused. The isSet test matters: without it, a default other than Root would be
    // reported as a contradiction the user never typed.
    if (m_parser.isSet(m_voicing) && *voicing != chords::VoicingStyle::Root)
        return endWith(context.usageError(
            QStringLiteral("--style root plays the root voicing; give --voicing or --style root, not both")));
    return chords::VoicingStyle::Root;
}

utils::Result<OutputOptions, ExitCode> ProgressionCommandLine::readOutputOptions(const CliContext& context) const
{
    // Conflicts between the play options come before the paper and the file names, so they are
    // what a command line with several mistakes reports.
    if (const auto checked = checkPlayOptions(context); !checked)
        return utils::Failure{checked.reason()};
    const utils::Result<chords::PaperSize, ExitCode> paper = readPaper(context);
    if (!paper)
        return utils::Failure{paper.reason()};
    if (const auto checked = checkFileNames(context); !checked)
        return utils::Failure{checked.reason()};
    // No title, no sheets and no play arguments to begin with; the steps below fill in what was
    // asked for.
    OutputOptions outputs{*paper, std::nullopt, {}, std::nullopt};
    if (m_parser.isSet(m_title))
        outputs.title = m_parser.value(m_title);
    // The index picks the format that belongs to the option. The sheets end up in table order,
    // PDF, SVG, PNG, and not in the order they were typed.
    for (std::size_t i = 0; i < m_sheets.size(); ++i)
        if (m_parser.isSet(m_sheets[i]))
            outputs.sheets.push_back({kSheetFormats[i].format, m_parser.value(m_sheets[i])});
    // An empty list and no list differ. "--play" alone gives an empty list, which plays live on
    // the default device; no list at all means that nothing is played or written beyond the
    // sheets.
    if (m_parser.isSet(m_play) || writesFiles())
        outputs.playArguments = playArguments();
    return outputs;
}

utils::Result<chords::Meter, ExitCode> ProgressionCommandLine::readMeter(const CliContext& context) const
{
    // Begins with the defaults of Meter, so an option that is not given leaves its part unchanged.
    chords::Meter meter;
    if (m_parser.isSet(m_tempo)) {
        const auto tempo = parseIntegerOption(QStringLiteral("tempo"), m_parser.value(m_tempo), context,
                                              chords::kMinTempo, chords::kMaxTempo);
        if (!tempo)
            return utils::Failure{tempo.reason()};
        meter.tempo = static_cast<int>(*tempo);
    }
    if (m_parser.isSet(m_meter)) {
        // The tempo has to be in meter by now, because parseMeter hands it back in its result and
        // that result replaces meter whole. "--tempo 120 --meter 3/4" thus gives tempo 120 with
        // bars of 3 beats.
        const auto parsed = parseMeter(m_parser.value(m_meter), meter);
        if (!parsed)
            return endWith(context.usageError(
                QStringLiteral("--meter takes N/M with N from 1 to 32 and M one of 1 2 4 8 16 32, not \"%1\"")
                    .arg(m_parser.value(m_meter))));
        meter = *parsed;
    }
    return meter;
}

utils::Result<Style, ExitCode> ProgressionCommandLine::readStyle(const CliContext& context) const
{
    if (!m_parser.isSet(m_style))
        return kStyles[0];
    // The comparison is exact, so "Block" is refused with the list of accepted words.
    for (const Style& style : kStyles)
        if (m_parser.value(m_style) == QLatin1String(style.name))
            return style;
    return endWith(context.usageError(QStringLiteral("--style takes block, arpeggio or root, not \"%1\"")
                                          .arg(m_parser.value(m_style))));
}

utils::Result<void, ExitCode> ProgressionCommandLine::checkPlayOptions(const CliContext& context) const
{
    // Sheets are not counted here, so "--play --pdf FILE" is allowed: the sheet goes in place and
    // the piece is then played.
    if (m_parser.isSet(m_play) && writesFiles())
        return endWith(context.usageError(QStringLiteral("--play plays live; --mid and --wav write files instead (see --help)")));
    // Covers "--device 1 --mid FILE" as well: the file alone does not play, so the device would
    // have no use.
    if (m_parser.isSet(m_device) && !m_parser.isSet(m_play))
        return endWith(context.usageError(QStringLiteral("--device chooses where --play plays (see --help)")));
    return {};
}

utils::Result<chords::PaperSize, ExitCode> ProgressionCommandLine::readPaper(const CliContext& context) const
{
    // Answered before the value is read: value() of an option that is not set would fall through
    // to the error message below.
    if (!m_parser.isSet(m_paper))
        return chords::PaperSize::A4;
    const QString value = m_parser.value(m_paper);
    if (value == QLatin1String("letter"))
        return chords::PaperSize::Letter;
    if (value != QLatin1String("a4"))
        return endWith(context.usageError(QStringLiteral("--paper takes a4 or letter, not \"%1\"").arg(value)));
    return chords::PaperSize::A4;
}

// Puts every file the command may write into one list, so that "--pdf x --mid x" is found. The
// later check on the play side sees just --mid and --wav and would miss it.
utils::Result<void, ExitCode> ProgressionCommandLine::checkFileNames(const CliContext& context) const
{
    // Holds pointers to the members, so the options are not copied; the sheets come first, then
    // --mid and --wav.
    std::vector<const QCommandLineOption*> options;
    for (const QCommandLineOption& option : m_sheets)
        options.push_back(&option);
    options.push_back(&m_mid);
    options.push_back(&m_wav);
    std::vector<FileOption> files;
    for (const QCommandLineOption* option : options)
        if (m_parser.isSet(*option))
            files.push_back({option->names().constFirst(), m_parser.value(*option)});
    return checkFileOptions(files, context);
}

// Leaves the sheets out on purpose: they are staged by this command, while --mid and --wav are
// handed on to the play side, and this answer decides whether that side is called.
bool ProgressionCommandLine::writesFiles() const { return m_parser.isSet(m_mid) || m_parser.isSet(m_wav); }

// Rebuilds a small command line for playRenderedPiece, which parses it again: "--mid=a.mid"
// becomes the two entries "--mid" and "a.mid". --play is left out, because that parser has no such
// option and would refuse it.
QStringList ProgressionCommandLine::playArguments() const
{
    QStringList play;
    for (const QCommandLineOption* option : {&m_device, &m_mid, &m_wav})
        if (m_parser.isSet(*option))
            play << QStringLiteral("--") + option->names().constFirst() << m_parser.value(*option);
    return play;
}

utils::Result<std::string, ExitCode> ProgressionCommandLine::readText(const CliContext& context) const
{
    const QStringList positional = m_parser.positionalArguments();
    // Without arguments the command does not fall back to standard input; that has to be asked for
    // with "-".
    if (positional.isEmpty())
        return endWith(context.usageError(QStringLiteral("progression needs the TEXT of a progression (see --help)")));
    // Only a single "-" on its own means standard input; beside other arguments it is part of the
    // text. The arguments C, | and G become "C | G", as if they had been quoted together.
    if (positional != QStringList{QStringLiteral("-")})
        return positional.join(QLatin1Char(' ')).toStdString();
    // Input that cannot be read (standard input closed, a directory) is no empty progression.
    utils::Result<std::string> input = utils::readWholeInput(context.in);
    if (!input)
        return endWith(context.failure(QStringLiteral("read error: %1").arg(utils::reasonText(input.reason()))));
    return std::move(input).value();
}

// A progression with one voicing a chord.
struct VoicedProgression {
    // hands and voicings both have one entry a chord, in the order of progression.chords.
    chords::Progression progression;
    std::vector<chords::HandVoicing> hands;
    std::vector<chords::Voicing> voicings; // both hands' notes
};

// The progression of `text` with its chords voiced in the style asked for.
utils::Result<VoicedProgression, ExitCode> buildPiece(const std::string& text, const PieceOptions& options,
                                                      const CliContext& context)
{
    // The meter goes into the reading itself, because the length of a bar decides where each chord
    // starts and how long it lasts.
    utils::Result<chords::Progression, chords::ProgressionError> reading =
        chords::readProgression(text, options.meter);
    if (!reading) {
        // The position counts from 0 and is shown from 1, so an error at the first character reads
        // "character 1". The message is filled in last, so a percent sign it quotes from the
        // progression cannot be mistaken for a place to fill.
        const chords::ProgressionError& error = reading.reason();
        // Led by the place, so that a symbol at the head of the message keeps its letters' case.
        return endWith(context.usageError(QStringLiteral("character %1 of the progression: %2")
                                              .arg(error.position + 1)
                                              .arg(QString::fromStdString(error.message))));
    }
    // The progression is moved out of reading, which must not be used after this line; the
    // reference below names it in its new home.
    VoicedProgression piece{std::move(reading).value(), {}, {}};
    const chords::Progression& progression = piece.progression;
    // Checked before the voicing, and relied on later: buildSheet takes the front chord without
    // looking whether there is one.
    if (options.inversions && progression.chords.size() != 1)
        return endWith(context.usageError(QStringLiteral("--inversions takes one chord symbol, not %1").arg(progression.chords.size())));
    std::vector<chords::SymbolChord> symbolChords;
    for (const chords::ProgressionChord& chord : progression.chords)
        symbolChords.push_back(chord.chord);
    // The chords are voiced in one call and not one by one, and the result is taken to hold one
    // entry a chord in the same order.
    piece.hands = chords::voiceHands(symbolChords, options.voicing);
    for (const chords::HandVoicing& hands : piece.hands)
        piece.voicings.push_back(hands.notes());
    return piece;
}

// The sheet of the progression, or with --inversions of its one chord and each of its inversions.
chords::ChordSheet buildSheet(const VoicedProgression& piece, const std::string& text,
                              const ProgressionRequest& request)
{
    const chords::PaperSize paper = request.outputs.paper;
    // simplified trims the text and turns each run of white space into one space, so a progression
    // read over several lines still gives a title of one line. A title given with --title is used
    // as typed.
    const QString title = request.outputs.title.value_or(QString::fromStdString(text).simplified());
    // With --inversions the voiced hands are not used: the sheet is made from the chord alone.
    chords::ChordSheet sheet =
        request.piece.inversions
            ? chords::inversionsSheet(piece.progression.chords.front().chord, paper, request.piece.byDegree)
            : chords::progressionSheet(piece.progression, piece.hands, title.toStdString(), paper,
                                       request.piece.byDegree);
    // inversionsSheet is not given a title, so it is set here; for the progression's sheet this
    // repeats the same value.
    sheet.title = title.toStdString();
    return sheet;
}

// One sheet drawn by the sheet module and written to its temporary file, to be put in place with
// the command's other files.
utils::Result<utils::FileOutput, ExitCode> stageSheet(const chords::ChordSheet& sheet, const SheetFile& file,
                                                      const CliContext& context)
{
    // Asked for when a sheet is to be drawn, so a command without sheets runs without the module,
    // and a module that is not available is an ordinary failure with its reason.
    const utils::Result<SheetModule*> sheets = sheetModule();
    if (!sheets)
        return endWith(context.failure(sheets.reason()));
    // Drawn completely in memory before the output is begun, so a drawing that fails leaves no
    // temporary file behind.
    const utils::Result<QByteArray> bytes = (*sheets)->drawSheet(sheet, file.format);
    if (!bytes)
        return endWith(context.failure(bytes.reason()));
    utils::Result<utils::FileOutput> output = utils::FileOutput::begin(file.path);
    if (!output)
        return endWith(context.failure(utils::writeError(file.path, output.reason())));
    // A view into bytes, not a copy: bytes has to live until the write is done. The cast gives the
    // byte type that write takes.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    if (const utils::Status written = output->write(std::span(data, static_cast<std::size_t>(bytes->size())));
        !written)
        return endWith(context.failure(utils::writeError(file.path, written.reason())));
    // Written but not committed: the caller holds it until all the other files are ready too.
    return std::move(output).value();
}

// Played as a pianist plays it, the piece the window plays, then sounded and saved as play sounds
// and saves any piece, with the sheets put in place with its files.
int playPiece(const VoicedProgression& piece, const QStringList& playArguments, const PieceOptions& options,
              std::span<utils::FileOutput* const> sheets, const CliContext& context)
{
    // The same properties shape the performance and are handed on for playing and rendering, so
    // the piece sounds with the settings it was made for.
    const midigen::MidiGenProperties sound = performance::progressionSound({});
    // The sheets go along uncommitted, and the play side puts them in place; they must not be
    // committed here as well.
    return playRenderedPiece(
        playArguments, sound,
        performance::performProgression(piece.progression, piece.hands, {options.style.pattern, options.touch}, sound),
        sheets, context);
}

// The sheets and the piece's files all in place, or none of them: each is written to a temporary
// file first, which a signal on the way removes. Played live, the sheets go in place before it plays.
int writeOutputs(const VoicedProgression& piece, const std::string& text, const ProgressionRequest& request,
                 const CliContext& context)
{
    // Set up before the first sheet is staged, so a signal during the drawing of a later sheet
    // removes the earlier ones too. Declared first, it also outlasts the staged outputs.
    const utils::SignalsRemoveTemporaryFiles signalsRemoveTemporaryFiles;
    const OutputOptions& outputs = request.outputs;
    std::vector<utils::FileOutput> staged;
    if (!outputs.sheets.empty()) {
        // Built once for all formats, so the PDF, SVG and PNG of one command show the same sheet.
        const chords::ChordSheet sheet = buildSheet(piece, text, request);
        for (const SheetFile& file : outputs.sheets) {
            utils::Result<utils::FileOutput, ExitCode> output = stageSheet(sheet, file, context);
            // Returning here drops the sheets staged so far without committing them, so one failed
            // sheet keeps all of them from being replaced.
            if (!output)
                return output.reason().code;
            staged.push_back(std::move(output).value());
        }
    }
    // The pointers are collected in a second loop, after staged has its final size. Taken while it
    // was still growing, they would dangle as soon as push_back moved the elements to a larger
    // block.
    std::vector<utils::FileOutput*> sheets;
    for (utils::FileOutput& output : staged)
        sheets.push_back(&output);
    // Tests that there is a list, not that it has entries: plain --play comes with an empty one.
    // This path commits the sheets itself, so it returns without reaching the commit below.
    if (outputs.playArguments)
        return playPiece(piece, *outputs.playArguments, request.piece, sheets, context);
    // Sheets alone: they are all put in place together, after the last one has been written.
    if (const utils::Status committed = utils::commitAll(sheets); !committed)
        return context.failure(committed.reason());
    return kExitOk;
}

} // namespace

// Answers from the raw arguments, so it can be asked before any application object or parser
// exists. The command has to be the first argument; anything else gives false at once.
bool needsGuiApplication(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "progression") != 0)
        return false;
    for (int i = 2; i < argc; ++i) {
        // After "--" everything is text, so a later "--pdf" is part of the progression and asks
        // for no sheet.
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (asksForSheet(argv[i]))
            return true;
    }
    return false;
}

int runProgressionCommand(const QStringList& arguments, const CliContext& context)
{
    ProgressionCommandLine commandLine;
    // The options are settled before the text is read: a wrong option is reported at once, and the
    // command does not first wait for standard input.
    const utils::Result<ProgressionRequest, ExitCode> request = commandLine.parse(arguments, context);
    if (!request)
        return request.reason().code;
    const utils::Result<std::string, ExitCode> text = commandLine.readText(context);
    if (!text)
        return text.reason().code;
    // A progression that cannot be read ends the command here, before anything has been printed,
    // so standard output does not hold half an array.
    const utils::Result<VoicedProgression, ExitCode> piece = buildPiece(*text, request->piece, context);
    if (!piece)
        return piece.reason().code;

    // Printed before the files are made and before live play starts. A file that fails later
    // therefore gives a failure code although the JSON is complete.
    JsonWriter json(context.out);
    writeProgression(json, piece->progression, piece->hands, request->piece.byDegree);
    json.endLine();
    // Both have to be absent: sheets can be asked for without play arguments, and play arguments
    // without sheets.
    if (request->outputs.sheets.empty() && !request->outputs.playArguments)
        return kExitOk;
    return writeOutputs(*piece, *text, *request, context);
}

} // namespace tonvista::cli
