// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chordcommand.h"

#include "chords/chordworkbench.h"
#include "chords/formulatable.h"
#include "chords/notetables.h"
#include "chords/playstrings.h"
#include "cli/commandline.h"
#include "cli/jsonwriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tonvista::cli {

namespace {

using chords::ChordWorkbench;

// Answers one chord request by making the window's clicks on a ChordWorkbench and printing the
// state they leave as JSON. The root is looked up in a table built at compile time from the note
// tables, the formula by its list text, and the inversion count is read last; a failure in any of
// these returns before the workbench exists. The clicks then run in a fixed order: start, root,
// accidental, formula, inversions. writeChord only reads the result.
const QString kHelp = QStringLiteral(
    "Usage: tonvista-cli chord ROOT FORMULA [--invert N]\n"
    "\n"
    "Builds a chord as the main window does and prints it as one JSON object:\n"
    "root, name, tones, tonecount, edit (the tones field), keys (lit keys),\n"
    "block and arpeggio (the play strings of the two play buttons).\n"
    "\n"
    "ROOT     C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B (a flat name means\n"
    "         the flat toggle is down)\n"
    "FORMULA  the formula's list text exactly: maj, m, 7, maj7, m/maj7, ...\n"
    "\n"
    "Options:\n"
    "  --invert N  N clicks on the right inversion button (N > 0), or -N on\n"
    "              the left one (N < 0)\n"
    "  -h, --help  Show this help.\n");

// One accepted spelling of a root. Two entries can share a button and differ in the flag alone: C#
// and Db are both button 1. The name is a view, so the text it points to must outlive the entry.
struct RootName {
    std::string_view name;
    int button; // root button index, which is also the pitch class
    bool flat;
};

// Counting the flags of the first twelve keys sizes the table: five black keys give 12 + 5 = 17
// entries.
constexpr std::size_t kBlackKeysInOctave =
    static_cast<std::size_t>(std::count(chords::blackkeys.begin(), chords::blackkeys.begin() + 12, 1));

// Each pitch class by its sharp name, a black key then also by its flat name: C C# Db D ...
constexpr std::array<RootName, 12 + kBlackKeysInOctave> kRootNames = [] {
    std::array<RootName, 12 + kBlackKeysInOctave> names{};
    std::size_t at = 0;
    for (int pitch = 0; pitch < 12; ++pitch) {
        const auto key = static_cast<std::size_t>(pitch);
        names[at++] = {chords::sharpnames[key], pitch, false};
        // A white key gets one entry only, so its flat flag is always false and the sharp toggle
        // is chosen for it.
        if (chords::blackkeys[key] == 1)
            names[at++] = {chords::flatnames[key], pitch, true};
    }
    return names;
}();
// Stops the build if an edit to blackkeys changes the number of black keys in the first octave.
static_assert(kRootNames.size() == 17);

// Wraps the characters without copying them, so the text must outlive the result.
QLatin1String latin1(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

std::optional<RootName> findRoot(const QString& text)
{
    // The match is exact and case counts: "db" is not found.
    for (const RootName& root : kRootNames)
        if (text == latin1(root.name))
            return root;
    return std::nullopt;
}

// Built from the table findRoot searches, so the error message lists exactly the names it accepts.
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
    const std::int64_t n = bench.state().tonecount;
    const std::int64_t magnitude = clicks < 0 ? -clicks : clicks;
    // Taking 1 off before the remainder and adding it after maps a full turn to n instead of 0:
    // with three tones, 3 clicks stay 3, while 7 become 6 % 3 + 1 = 1.
    const std::int64_t effective = (magnitude - 1) % n + 1;
    for (std::int64_t i = 0; i < effective; ++i) {
        if (clicks > 0)
            bench.invertUp();
        else
            bench.invertDown();
    }
}

void writeChord(JsonWriter& json, const ChordWorkbench& bench)
{
    const chords::ChordState& state = bench.state();
    json.beginObject();
    json.key("root").string(state.rootname);
    json.key("name").string(bench.chordName());
    json.key("tones").beginArray();
    // Stops at the tone count, so unused slots stay out of the array; the edit value below is the
    // field's text as it stands, spaces included.
    for (int i = 0; i < state.tonecount; ++i)
        json.string(state.chordtones[static_cast<std::size_t>(i)]);
    json.endArray();
    json.key("tonecount").number(state.tonecount);
    json.key("edit").string(bench.tonesField());
    json.key("keys").beginArray();
    // Lit keys are written as indexes into the key flags, from 0 and ascending, not as MIDI notes.
    for (int k = 0; k < chords::kKeyCount; ++k)
        if (state.keyflags[static_cast<std::size_t>(k)] == 1)
            json.number(k);
    json.endArray();
    // Both play strings come from the same flags as the keys array, so the three describe the same
    // lit keys.
    json.key("block").string(chords::blockPlayString(state.keyflags));
    json.key("arpeggio").string(chords::arpeggioPlayString(state.keyflags));
    json.endObject();
}

} // namespace

int runChordCommand(const QStringList& arguments, const CliContext& context)
{
    QCommandLineParser parser;
    const QCommandLineOption invertOption(QStringLiteral("invert"),
                                          QStringLiteral("Inversion clicks."), QStringLiteral("N"));
    parser.addOption(invertOption);
    // A value here means parsing has already settled the command, and it is the exit code to
    // return.
    if (const auto done = parseCommandLine(parser, arguments, kHelp, context))
        return *done;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return context.usageError(QStringLiteral("chord takes ROOT and FORMULA (see --help)"));
    const std::optional<RootName> root = findRoot(positional[0]);
    if (!root)
        return context.usageError(QStringLiteral("unknown root \"%1\"; accepted: %2")
                                      .arg(positional[0], acceptedRoots()));
    // A negative index means no formula has that text; otherwise it is the row chooseFormula
    // takes.
    const int row = chords::formulaIndex(positional[1].toStdString());
    if (row < 0)
        return context.usageError(QStringLiteral("unknown formula \"%1\"; accepted: %2")
                                      .arg(positional[1], acceptedFormulas()));
    // Without the option the count stays 0, and invert then returns at once, leaving the chord as
    // built.
    std::int64_t clicks = 0;
    if (parser.isSet(invertOption)) {
        const auto value = parseIntegerOption(QStringLiteral("invert"), parser.value(invertOption), context);
        if (!value)
            return kExitUsage;
        clicks = *value;
    }

    // The same clicks a player makes in the window, from its start state.
    ChordWorkbench bench;
    bench.start();
    bench.chooseRoot(root->button);
    // The toggle follows the root because each choice names the chord again: for Db, button 1
    // first gives C#, and chooseFlats then renames it Db.
    if (root->flat)
        bench.chooseFlats();
    else
        bench.chooseSharps();
    bench.chooseFormula(row);
    // Inversions come last, since a later choice of root, accidental or formula would name the
    // chord from its root button again and undo them.
    invert(bench, clicks);

    JsonWriter json(context.out);
    writeChord(json, bench);
    json.endLine();
    return kExitOk;
}

} // namespace tonvista::cli
