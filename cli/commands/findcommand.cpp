// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/findcommand.h"

#include "chords/finder/chordfinder.h"
#include "chords/finder/findersession.h"
#include "chords/theory/chordtypes.h"
#include "cli/frame/commandline.h"
#include "cli/frame/jsonwriter.h"
#include "cli/frame/spellingoption.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tonvista::cli {

namespace {

// Reads notes from the command line and prints the chords they make as a JSON array.
// readNoteArgument turns each argument into a MIDI number, and runFindCommand collects these
// numbers, checks that they cover at least two pitch classes and passes them to the chord finder.
// writeAnswers then writes the matches in the order the finder returned them. The exit code also
// tells whether there was an answer, so a script need not read the JSON for that.
constexpr int kHighestNote = 127;

const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli find [--flats] [--spelling table|theory] NOTE...\n"
    "\n"
    "Names the chords of both chord tables (the 54 formulas, then the further\n"
    "chord types: dim, aug, dim7, 7#11, 13b9, ...) whose tones have the pitch\n"
    "classes of the notes, whole or as players voice them: without the 5th of a\n"
    "seventh chord, without the 9th or the 11th of a thirteenth (E G# D G is\n"
    "E7#9 without its 5th). It prints them as one JSON array, best first: the\n"
    "simplest names first (fewest altered degrees, sus and omissions), then\n"
    "root positions (the lowest note is the root) before inversions as slash\n"
    "chords (Am7/C), then the order of the formula list, the further types and\n"
    "the roots from C up. Each answer has root, formula (the chord type), name,\n"
    "bass (the lowest note, spelled as the answer's own tones spell it),\n"
    "inversion (0 in root position, else the bass's place among the tones),\n"
    "omitted (the degrees left out, only when some are: [\"5\"]) and tones.\n"
    "Without an answer it prints [] and exits with 1.\n"
    "\n"
    "NOTE  a note name with its octave in scientific pitch notation, in which\n"
    "      C4 is middle C (MIDI 60) and E4 the E above it: C4, F#4, Bb3, E#4,\n"
    "      Cb5 (a flat written b or -, a sharp # or +, up to two of them;\n"
    "      octaves 0 to 9, up to G9), or a MIDI note number 0 to 127 (60 is\n"
    "      middle C). Play strings number each octave one higher: their C5 is\n"
    "      this C4. The notes have at least two different pitch classes.\n"
    "\n"
    "Options:\n"
    "  --flats            Name black-key roots with flats (Db, Eb, Gb, Ab, Bb).\n"
    "  --spelling SPELL   theory (the default): one letter per degree, as the\n"
    "                     window's spelling by harmony spells them; table: the\n"
    "                     tones from the window's classic sharp and flat tables\n"
    "  -h, --help         Show this help.\n");

const QString kAcceptedNotes = QStringLiteral(
    "accepted: a note name with its octave in scientific pitch, C4 being middle C (C4, F#4, Bb3, "
    "E#4; octaves 0 to 9, up to G9) or a MIDI note number 0 to 127");

// Accepts ASCII digits only; QChar::isDigit would also let through the digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Semitones of the natural note on a letter above C, or -1 for no letter.
int naturalOf(QChar letter)
{
    constexpr int kNatural[] = {0, 2, 4, 5, 7, 9, 11};
    // The position in this string is the index into kNatural, so the two must keep the same order.
    // Upper-casing lets "f" count as F: position 3, 5 semitones.
    const qsizetype at = QStringView(u"CDEFGAB").indexOf(letter.toUpper());
    return at < 0 ? -1 : kNatural[at];
}

void writeAnswers(JsonWriter& json, const std::vector<chords::ChordMatch>& matches)
{
    // Without matches the array is still opened and closed, which prints [].
    json.beginArray();
    for (const chords::ChordMatch& match : matches) {
        json.beginObject();
        json.key("root").string(match.rootName);
        const chords::ChordType& type = chords::chordtypes[static_cast<std::size_t>(match.type)];
        // Formulas go by their name and the further types by their symbol.
        json.key("formula").string(type.isFormula ? type.name : type.symbol);
        json.key("name").string(match.name);
        json.key("bass").string(match.bass);
        json.key("inversion").number(match.inversion);
        // The key is left out when no degree is missing, so a reader must not expect it in each
        // answer.
        if (!match.omitted.empty()) {
            json.key("omitted").beginArray();
            for (const int degree : match.omitted)
                json.string(std::to_string(degree));
            json.endArray();
        }
        json.key("tones").beginArray();
        // Only the first toneCount entries of the tones belong to the chord.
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
    // The test for empty text is needed because all_of is true for an empty range. Text made of
    // digits alone is settled here: "128" is out of range and gives nothing, and is not tried as a
    // note name.
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit)) {
        const auto number = parseInteger(text, 0, kHighestNote);
        return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
    }
    // A letter, up to two accidentals and the octave, one digit: the octave belongs to the
    // letter, so Cb4 is the B below middle C and B#3 middle C itself.
    constexpr qsizetype kMostAccidentals = 2;
    // The shortest name is a letter and an octave, the longest has two accidentals between them.
    // The length test comes first, so front and back are never called on empty text.
    if (text.size() < 2 || text.size() > 2 + kMostAccidentals || !isDigit(text.back()))
        return std::nullopt;
    const int natural = naturalOf(text.front());
    if (natural < 0)
        return std::nullopt;
    int sharps = 0;
    int flats = 0;
    // Runs over the characters between the letter and the octave; for "C4" there are none.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'#' || c == u'+')
            ++sharps;
        else if (c == u'b' || c == u'-')
            ++flats;
        else
            return std::nullopt;
    }
    // C#b4 is no note anyone writes.
    if (sharps > 0 && flats > 0)
        return std::nullopt;
    // At most one of the two counts is above 0 here, so the result lies between -2 and 2.
    const int accidentals = sharps - flats;
    const int octave = text.back().digitValue();
    // Octave 4 starts at 12 * 5 = 60. "Ebb5" gives 12 * 6 + 4 - 2 = 74.
    const int note = 12 * (octave + 1) + natural + accidentals;
    // One digit of octave still reaches too high: G9 is 120 + 7 = 127 and passes, G#9 is 128 and
    // does not.
    if (note < 0 || note > kHighestNote)
        return std::nullopt;
    return note;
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

    // The spelling is checked before the notes, so a wrong value is reported even when the notes
    // are wrong too.
    const utils::Result<bool, ExitCode> byDegree = readSpelling(parser, spellingOption, context);
    if (!byDegree)
        return byDegree.reason().code;
    const QStringList positional = parser.positionalArguments();
    // Catches only an empty list; a single note gets as far as the pitch class check below.
    if (positional.isEmpty())
        return context.usageError(QStringLiteral("find takes at least two notes (see --help)"));
    std::vector<int> notes;
    std::set<int> pitchClasses;
    for (const QString& argument : positional) {
        // The first argument that is not a note ends the command, before anything is written.
        const std::optional<int> note = readNoteArgument(argument);
        if (!note)
            return context.usageError(
                QStringLiteral("\"%1\" is not a note; %2").arg(argument, kAcceptedNotes));
        // The list keeps repeats and the order given, while the set counts each pitch class once:
        // C4 and C5 are 60 and 72, both class 0, and so not enough.
        notes.push_back(*note);
        pitchClasses.insert(*note % 12);
    }
    if (pitchClasses.size() < 2)
        return context.usageError(
            QStringLiteral("find takes notes of at least two different pitch classes (see --help)"));

    const auto matches = chords::namedChords(notes, parser.isSet(flatsOption), *byDegree);
    JsonWriter json(context.out);
    // Written before the exit code is chosen, so a search without an answer still prints valid
    // JSON.
    writeAnswers(json, matches);
    json.endLine();
    return matches.empty() ? kExitFailed : kExitOk;
}

} // namespace tonvista::cli
