// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/chordcommand.h"

#include "chords/symbols/chordsymbol.h"
#include "chords/workbench/chordworkbench.h"
#include "chords/theory/formulatable.h"
#include "chords/theory/notetables.h"
#include "chords/finder/harmonyspelling.h"
#include "chords/keyboard/playstrings.h"
#include "cli/commands/voicingoption.h"
#include "cli/frame/commandline.h"
#include "cli/frame/jsonwriter.h"
#include "cli/frame/spellingoption.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tonvista::cli {

namespace {

using chords::ChordWorkbench;

// Builds one chord on a ChordWorkbench and prints it as a JSON object. readRequest turns the
// arguments into a ChordRequest, and buildChord then either works the root, flat and formula
// controls or holds the chord read from a symbol. The inversion clicks come after that, and
// writeChord reads the finished state back from the workbench. Each step that can fail reports its
// error itself and returns the exit code as the reason of its Result, so the callers only pass it
// on. Writing starts when nothing is left to refuse, which keeps half-written objects out of the
// output.
const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli chord ROOT FORMULA [--invert N] [--spelling table|theory]\n"
    "       tonvista-cli chord SYMBOL [--invert N] [--spelling table|theory]\n"
    "       tonvista-cli chord SYMBOL --voicing STYLE [--spelling table|theory]\n"
    "\n"
    "Builds a chord as the main window does and prints it as one JSON object:\n"
    "root, name, tones, tonecount, edit (the tones field), keys (lit keys),\n"
    "block and arpeggio (the play strings of the two play buttons, whose octave\n"
    "numbers make C5 middle C, MIDI 60). A SYMBOL adds symbol (its canonical\n"
    "name), bass and, for one of the 54 formulas, formula. --voicing adds left\n"
    "and right: the MIDI notes (middle C is 60) each hand plays of the chord in\n"
    "that voicing style, ascending, as the progression command voices a\n"
    "progression's first chord.\n"
    "\n"
    "ROOT     C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B (a flat name means\n"
    "         the flat toggle is down)\n"
    "FORMULA  the formula's list text exactly: maj, m, 7, maj7, m/maj7, ...\n"
    "SYMBOL   a chord symbol as musicians write it: Ebm7b5/Bb, F#7(#9), Cdim7,\n"
    "         Bbadd9, Dm/C, Caug, G13#11, Am(maj7), Csus4(b9), C7no5, ...\n"
    "\n"
    "Options:\n"
    "  --invert N         N clicks on the right inversion button (N > 0), or -N\n"
    "                     on the left one (N < 0)\n"
    "  --spelling SPELL   theory (the default): one letter per degree, as the\n"
    "                     window's spelling by harmony spells them (Ab C Eb Gb);\n"
    "                     table: the fixed sharp and flat names of the window's\n"
    "                     classic tables (Ab C D# Gb)\n"
    "%1"
    "  -h, --help         Show this help.\n");

// The voicing option's lines replace the %1 in kHelp, between --spelling and --help.
QString help() { return kHelp.arg(voicingHelp(21)); }

struct RootName {
    std::string_view name;
    // Db and C# share button 1; only the flat flag tells them apart.
    int button; // root button index, which is also the pitch class
    bool flat;
};

// Counted from the first 12 entries of the key table, so that the array below has exactly one
// extra slot for each black key.
constexpr std::size_t kBlackKeysInOctave =
    static_cast<std::size_t>(std::count(chords::blackkeys.begin(), chords::blackkeys.begin() + 12, 1));

// Each pitch class by its sharp name, a black key then also by its flat name: C C# Db D ...
constexpr std::array<RootName, 12 + kBlackKeysInOctave> kRootNames = [] {
    // Filled at compile time: running past the end of the array would stop the build rather than
    // corrupt memory.
    std::array<RootName, 12 + kBlackKeysInOctave> names{};
    std::size_t at = 0;
    for (int pitch = 0; pitch < 12; ++pitch) {
        const auto key = static_cast<std::size_t>(pitch);
        // The sharp name goes in before the flat one, and acceptedRoots lists the names in this
        // order.
        names[at++] = {chords::sharpnames[key], pitch, false};
        if (chords::blackkeys[key] == 1)
            names[at++] = {chords::flatnames[key], pitch, true};
    }
    return names;
}();
// 12 pitch classes and 5 black keys; a key table with another count fails here.
static_assert(kRootNames.size() == 17);

// A view without a copy: the characters must outlive it, as those of the constant tables do.
QLatin1String latin1(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

std::optional<RootName> findRoot(const QString& text)
{
    // The comparison is exact, so "db" finds nothing, and neither does "Cb", which is not in the
    // table although it names a playable key.
    for (const RootName& root : kRootNames)
        if (text == latin1(root.name))
            return root;
    return std::nullopt;
}

QString acceptedRoots()
{
    QStringList names;
    for (const RootName& root : kRootNames)
        names.append(latin1(root.name));
    return names.join(QLatin1Char(' '));
}

QString acceptedFormulas()
{
    QStringList names;
    for (const chords::Formula& row : chords::formulas)
        names.append(latin1(row.text));
    return names.join(QLatin1Char(' '));
}

// The rotations are cyclic with the chord's tone count, and after at least
// one click the field shows the rotated form, so any count reduces to 1..n.
void invert(ChordWorkbench& bench, std::int64_t clicks)
{
    if (clicks == 0)
        return;
    // The tone count is the divisor below and must not be 0, so a chord has to be on the workbench
    // before this runs.
    const std::int64_t n = bench.state().toneCount;
    const std::int64_t magnitude = clicks < 0 ? -clicks : clicks;
    // Subtracting 1 first and adding it back maps onto 1..n instead of 0..n-1. With 3 tones, 7
    // clicks become 6 % 3 + 1 = 1 and 3 clicks stay 3; a plain remainder would turn those 3 into
    // no click at all.
    const std::int64_t effective = (magnitude - 1) % n + 1;
    for (std::int64_t i = 0; i < effective; ++i) {
        // The sign was dropped from the count, so the direction comes from the original number: -4
        // on 3 tones is one invertDown.
        if (clicks > 0)
            bench.invertUp();
        else
            bench.invertDown();
    }
}

// The workbench's chord as the fields of a JSON object, its tones spelled by harmony when `speller`
// is given; the caller opens and closes the object.
void writeChordFields(JsonWriter& json, const ChordWorkbench& bench, const chords::HarmonySpeller* speller)
{
    const chords::ChordState& state = bench.state();
    // The slots are a fixed array, of which only the first toneCount entries belong to the chord;
    // the loop below stops there.
    const chords::ToneSlots names = speller != nullptr ? speller->tones(bench) : state.tones;
    json.key("root").string(speller != nullptr ? names[0] : state.rootName);
    // The name comes from the workbench in both spellings; only root, tones and edit depend on the
    // speller.
    json.key("name").string(bench.chordName());
    json.key("tones").beginArray();
    for (int i = 0; i < state.toneCount; ++i)
        json.string(names[static_cast<std::size_t>(i)]);
    json.endArray();
    json.key("tonecount").number(state.toneCount);
    json.key("edit").string(speller != nullptr ? speller->field(bench) : bench.tonesField());
    json.key("keys").beginArray();
    // Walking the keys upwards gives ascending key numbers, whatever the order of the tones.
    for (int k = 0; k < chords::kKeyCount; ++k)
        if (state.litKeys[static_cast<std::size_t>(k)])
            json.number(k);
    json.endArray();
    json.key("block").string(chords::blockPlayString(state.litKeys));
    json.key("arpeggio").string(chords::arpeggioPlayString(state.litKeys));
}

// Why a symbol could not be read, its texts quoted, so that one ending in a full stop still reads
// as the user's text: chord symbol "Cmaj7#12": no such extension at "#12".
QString symbolError(const std::string& symbol, const chords::SymbolError& error)
{
    // A position at or past the end has no text to quote, so it is worded as "the end". For
    // "Cmaj7#12" position 5 leaves "#12" to quote.
    const QString where = error.position < symbol.size()
        ? QStringLiteral("\"%1\"").arg(QString::fromStdString(symbol.substr(error.position)))
        : QStringLiteral("the end");
    // One arg call fills all three places, so a percent sign in the user's symbol is not taken for
    // a placeholder.
    return QStringLiteral("chord symbol \"%1\": %2 at %3")
        .arg(QString::fromStdString(symbol), QString::fromStdString(error.message), where);
}

// The chord that ROOT FORMULA names, as the window's controls choose it.
struct ControlsChord {
    RootName root;
    int formula = 0; // row of the formula list
};

utils::Result<ControlsChord, ExitCode> readControls(const QStringList& positional, const CliContext& context)
{
    // The caller must pass two arguments. The root is checked first, so when both are wrong only
    // the root is reported.
    const std::optional<RootName> root = findRoot(positional[0]);
    if (!root)
        return endWith(context.usageError(QStringLiteral("unknown root \"%1\"; accepted: %2")
                                              .arg(positional[0], acceptedRoots())));
    // A negative row means that the text is not in the formula list.
    const int row = chords::formulaIndex(positional[1].toStdString());
    if (row < 0)
        return endWith(context.usageError(QStringLiteral("unknown formula \"%1\"; accepted: %2")
                                              .arg(positional[1], acceptedFormulas())));
    return ControlsChord{*root, row};
}

// The chord with the clicks a player makes in the window from its start state.
void buildFromControls(ChordWorkbench& bench, const ControlsChord& chord)
{
    bench.chooseRoot(chord.root.button);
    // One of the two toggles is pressed in either case, so the spelling is set explicitly instead
    // of relying on what the workbench held before.
    if (chord.root.flat)
        bench.chooseFlats();
    else
        bench.chooseSharps();
    bench.chooseFormula(chord.formula);
}

// The chord of SYMBOL, or kExitUsage after saying why it cannot be read.
utils::Result<chords::SymbolChord, ExitCode> readSymbol(const QString& argument, const CliContext& context)
{
    const std::string text = argument.toStdString();
    // The same std::string is kept for symbolError, because the error's position counts in its
    // characters.
    utils::Result<chords::SymbolChord, chords::SymbolError> reading = chords::readChordSymbol(text);
    if (!reading.ok())
        return endWith(context.usageError(symbolError(text, reading.reason())));
    // Moves the chord out of the result, which is not used again.
    return std::move(reading).value();
}

// What the command line asks for: the chord's arguments, the spelling and the inversion clicks.
struct ChordRequest {
    QStringList positional;
    // True spells the tones by harmony, false takes them from the tables.
    bool byDegree = true;
    std::int64_t clicks = 0;
    // Set only together with a single SYMBOL and no inversion clicks, which readRequest enforces.
    std::optional<chords::VoicingStyle> voicing;
};

utils::Result<ChordRequest, ExitCode> readRequest(const QStringList& arguments, const CliContext& context)
{
    QCommandLineParser parser;
    const QCommandLineOption invertOption(QStringLiteral("invert"),
                                          QStringLiteral("Inversion clicks."), QStringLiteral("N"));
    parser.addOption(invertOption);
    const QCommandLineOption spellingOption = spellingCommandLineOption();
    parser.addOption(spellingOption);
    const QCommandLineOption voicingOption = voicingCommandLineOption();
    parser.addOption(voicingOption);
    // The options have to be registered before this call, or the parser would reject them as
    // unknown.
    if (const auto parsed = parseCommandLine(parser, arguments, help(), context); !parsed)
        return utils::Failure{parsed.reason()};

    ChordRequest request{parser.positionalArguments(), false, 0, std::nullopt};
    // The count alone picks the form: two arguments are ROOT and FORMULA, one is a SYMBOL.
    // buildChord relies on there being no other count.
    if (request.positional.size() != 1 && request.positional.size() != 2)
        return endWith(context.usageError(QStringLiteral("chord takes ROOT and FORMULA, or a SYMBOL (see --help)")));
    const utils::Result<bool, ExitCode> byDegree = readSpelling(parser, spellingOption, context);
    if (!byDegree)
        return utils::Failure{byDegree.reason()};
    request.byDegree = *byDegree;
    if (parser.isSet(invertOption)) {
        const auto value = parseIntegerOption(QStringLiteral("invert"), parser.value(invertOption), context);
        if (!value)
            return utils::Failure{value.reason()};
        request.clicks = *value;
    }
    if (parser.isSet(voicingOption)) {
        // This needs the clicks read above. It tests their value, not the presence of the option,
        // so --invert 0 is accepted beside --voicing.
        if (request.positional.size() != 1 || request.clicks != 0)
            return endWith(context.usageError(
                QStringLiteral("--voicing voices a chord SYMBOL; write an inversion's bass after a slash (C/E)")));
        const auto voicing = readVoicing(parser, voicingOption, context);
        if (!voicing)
            return utils::Failure{voicing.reason()};
        request.voicing = *voicing;
    }
    return request;
}

// Builds the chord on the workbench from ROOT and FORMULA, or holds the one SYMBOL names; the symbol's
// chord, when there is one.
utils::Result<std::optional<chords::SymbolChord>, ExitCode> buildChord(ChordWorkbench& bench,
                                                                        const QStringList& positional,
                                                                        const CliContext& context)
{
    // Both ways of building begin from the workbench's start state.
    bench.start();
    if (positional.size() == 2) {
        const utils::Result<ControlsChord, ExitCode> controls = readControls(positional, context);
        if (!controls)
            return utils::Failure{controls.reason()};
        buildFromControls(bench, *controls);
        // An empty optional inside a successful result: the chord was built, but there is no
        // symbol to describe. A failure is the result itself being false.
        return std::optional<chords::SymbolChord>();
    }
    utils::Result<chords::SymbolChord, ExitCode> read = readSymbol(positional[0], context);
    if (!read)
        return utils::Failure{read.reason()};
    // The workbench gets the chord before it is moved into the return value; the other way round
    // it would be handed a moved-from chord.
    bench.holdChord(*read);
    return std::optional<chords::SymbolChord>(std::move(read).value());
}

void writeChord(JsonWriter& json, const ChordWorkbench& bench, const chords::HarmonySpeller* speller,
                const std::optional<chords::SymbolChord>& symbol, std::optional<chords::VoicingStyle> voicing)
{
    json.beginObject();
    writeChordFields(json, bench, speller);
    // Without a symbol these fields are left out altogether, not written empty.
    if (symbol) {
        json.key("symbol").string(symbol->name);
        json.key("bass").string(symbol->bass);
        // A symbol's chord may match none of the formulas; its index is then negative and must not
        // reach the table.
        if (symbol->formula >= 0)
            json.key("formula").string(chords::formulas[static_cast<std::size_t>(symbol->formula)].text);
        if (voicing)
            writeHands(json, chords::voiceHands(*symbol, *voicing));
    }
    json.endObject().endLine();
}

} // namespace

int runChordCommand(const QStringList& arguments, const CliContext& context)
{
    const utils::Result<ChordRequest, ExitCode> request = readRequest(arguments, context);
    if (!request)
        return request.reason().code;
    ChordWorkbench bench;
    const utils::Result<std::optional<chords::SymbolChord>, ExitCode> symbol =
        buildChord(bench, request->positional, context);
    // This tests the result, not the optional in it, so a chord built from ROOT and FORMULA
    // passes.
    if (!symbol)
        return symbol.reason().code;
    chords::HarmonySpeller speller;
    // The speller meets the chord as it was built, before any click has rotated it.
    speller.follow(bench);
    invert(bench, request->clicks);

    JsonWriter json(context.out);
    // A null speller is what selects the table spelling in writeChordFields.
    writeChord(json, bench, request->byDegree ? &speller : nullptr, *symbol, request->voicing);
    return kExitOk;
}

} // namespace tonvista::cli
