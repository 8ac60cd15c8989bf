// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/findcommand.h"

#include "chords/finder/chordfinder.h"
#include "chords/finder/findersession.h"
#include "chords/theory/chordtypes.h"
#include "cli/frame/commandline.h"
#include "cli/frame/jsonwriter.h"
#include "cli/frame/spellingoption.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/playstringparser.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tonvista::cli {

namespace {

constexpr int kHighestNote = 127;

const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli find [--flats] [--spelling table|theory] NOTE...\n"
    "\n"
    "Names the chords of both chord tables (the 54 formulas, then the further\n"
    "chord types: dim, aug, dim7, 7#11, 13b9, ...) whose tones have exactly the\n"
    "pitch classes of the notes, and prints them as one JSON array, best first:\n"
    "chords in root position (the lowest note is the root), then inversions as\n"
    "slash chords (Am7/C); within each, the formulas in the order of the formula\n"
    "list, then the further types, then by root from C up. Each answer has\n"
    "root, formula (the chord type), name, bass (the lowest note), inversion (0\n"
    "in root position, else the bass's place among the tones) and tones.\n"
    "The bass is named as the roots are: from the sharp or the flat names, or\n"
    "with theory spelling as the best answer's harmony spells it, the same in\n"
    "every answer. Without an answer it prints [] and exits with 1.\n"
    "\n"
    "NOTE  a note name with its octave as a play string writes it (C4, F#4,\n"
    "      B-3: a flat is written \"-\"), or a MIDI note number 0 to 127 (C4 is\n"
    "      48); the notes have at least two different pitch classes\n"
    "\n"
    "Options:\n"
    "  --flats            Name black-key roots with flats (Db, Eb, Gb, Ab, Bb).\n"
    "  --spelling SPELL   table (the default): the tones from the fixed sharp and\n"
    "                     flat names; theory: one letter per degree\n"
    "  -h, --help         Show this help.\n");

const QString kAcceptedNotes = QStringLiteral(
    "accepted: a note name with its octave 0 to 10 (C4, F#4, B-3; a flat is written \"-\"; up to "
    "G10) or a MIDI note number 0 to 127");

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The shape of a note name with its octave and nothing else: a letter (not
// the I and N items), visible characters without the item separators, and
// the octave's digit last.
bool looksLikeNoteName(const QString& text)
{
    if (text.size() < 2 || !isDigit(text.back()))
        return false;
    const QChar first = text.front().toUpper();
    if (first < QLatin1Char('A') || first > QLatin1Char('Z') || first == QLatin1Char('I')
        || first == QLatin1Char('N'))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7F && c != QLatin1Char(',')
            && c != QLatin1Char(';');
    });
}

void writeAnswers(JsonWriter& json, const std::vector<chords::ChordMatch>& matches)
{
    json.beginArray();
    for (const chords::ChordMatch& match : matches) {
        json.beginObject();
        json.key("root").string(match.rootName);
        json.key("formula").string(chords::chordtypes[static_cast<std::size_t>(match.type)].name);
        json.key("name").string(match.name);
        json.key("bass").string(match.bass);
        json.key("inversion").number(match.inversion);
        json.key("tones").beginArray();
        for (int i = 0; i < match.toneCount; ++i)
            json.string(match.tones[static_cast<std::size_t>(i)]);
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

} // namespace

std::optional<int> readNoteArgument(const QString& text)
{
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit)) {
        const auto number = parseInteger(text, 0, kHighestNote);
        return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
    }
    if (!looksLikeNoteName(text))
        return std::nullopt;
    // One item of a play string: the tone generator's own reading of names,
    // sharps and flats, and octaves.
    const midigen::ParseResult parsed =
        midigen::ParsePlayString(text.toStdString(), midigen::MidiGenProperties{}, 0);
    const auto on = std::find_if(parsed.events.begin(), parsed.events.end(),
                                 [](const midigen::NoteEvent& event) {
                                     return event.kind == midigen::kNoteOnKind;
                                 });
    if (on == parsed.events.end())
        return std::nullopt;
    return on->value;
}

int runFindCommand(const QStringList& arguments, const CliContext& context)
{
    QCommandLineParser parser;
    const QCommandLineOption flatsOption(QStringLiteral("flats"),
                                         QStringLiteral("Name black-key roots with flats."));
    parser.addOption(flatsOption);
    const QCommandLineOption spellingOption = spellingCommandLineOption();
    parser.addOption(spellingOption);
    if (const auto parsed = parseCommandLine(parser, arguments, kHelp, context); !parsed)
        return parsed.reason().code;

    const utils::Result<bool, ExitCode> byDegree = readSpelling(parser, spellingOption, context);
    if (!byDegree)
        return byDegree.reason().code;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return context.usageError(QStringLiteral("find takes at least two notes (see --help)"));
    std::vector<int> notes;
    std::set<int> pitchClasses;
    for (const QString& argument : positional) {
        const std::optional<int> note = readNoteArgument(argument);
        if (!note)
            return context.usageError(
                QStringLiteral("\"%1\" is not a note; %2").arg(argument, kAcceptedNotes));
        notes.push_back(*note);
        pitchClasses.insert(*note % 12);
    }
    if (pitchClasses.size() < 2)
        return context.usageError(
            QStringLiteral("find takes notes of at least two different pitch classes (see --help)"));

    const auto matches = chords::namedChords(notes, parser.isSet(flatsOption), *byDegree);
    JsonWriter json(context.out);
    writeAnswers(json, matches);
    json.endLine();
    return matches.empty() ? kExitFailed : kExitOk;
}

} // namespace tonvista::cli
