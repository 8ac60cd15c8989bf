// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/voicingoption.h"

#include "cli/frame/commandline.h"

#include <QStringList>

namespace tonvista::cli {

// The value name makes the option require a value. A caller adds this option to its parser before
// parsing and then hands the same option to readVoicing().
QCommandLineOption voicingCommandLineOption()
{
    return {QStringLiteral("voicing"), QStringLiteral("Voicing style."), QStringLiteral("STYLE")};
}

// Gives the named style, the default when the option is absent, or a failure once the usage error
// has been reported. The parser must have parsed the arguments first.
utils::Result<chords::VoicingStyle, ExitCode> readVoicing(const QCommandLineParser& parser,
                                                          const QCommandLineOption& option,
                                                          const CliContext& context)
{
    // This default is also stated in voicingHelp(), so the two have to change together. An option
    // given with an empty value counts as set and goes on to the name lookup.
    if (!parser.isSet(option))
        return chords::VoicingStyle::Close;
    const std::string value = parser.value(option).toStdString();
    if (const auto style = chords::voicingStyleNamed(value))
        return *style;
    // The accepted names are gathered from kVoicingStyles, so the message follows that list when a
    // style is added.
    QStringList names;
    // The length is passed with the pointer, so the name need not end in a zero byte.
    for (chords::VoicingStyle style : chords::kVoicingStyles)
        names << QString::fromUtf8(chords::voicingStyleName(style).data(),
                                   static_cast<qsizetype>(chords::voicingStyleName(style).size()));
    return endWith(context.usageError(
        QStringLiteral("--voicing takes %1, not \"%2\"").arg(names.join(QLatin1Char(' ')), parser.value(option))));
}

// `column` should be at least 14: the option's name takes 13 characters and one space follows it.
// With 18, the name is padded to 17 and the space brings the text to column 18, level with the
// indented lines. With less than 14 the name is not cut, and the first line starts further right
// than the rest.
QString voicingHelp(int column)
{
    // The text after the option's name, each line indented to `column`.
    static const char* const kLines[] = {
        "how the two hands share each chord; the left hand plays",
        "the bass (the symbol's bass, else the root) in MIDI 36-55,",
        "the right hand the chord above it in MIDI 55-79, its centre",
        "kept within MIDI 57-72, common tones held and the other",
        "voices moved by the smallest steps:",
        "close     3 or 4 tones within an octave: the 3rd and 7th",
        "          first, then altered tones and extensions, the",
        "          5th left out first (the default)",
        "drop2     a close four-note voicing with its second voice",
        "          from the top an octave lower",
        "shell     the 3rd and the 7th over the root",
        "rootless  the jazz A and B voicings, 3-5-7-9 and 7-9-3-5,",
        "          13 for 5 on dominants, over the root",
        "triads    the chord's triad, inversions chosen to hold",
        "          common tones (pop piano), over the bass",
        "spread    the bass and the 10th above it in the left hand,",
        "          the other tones open above",
        "root      the chord as the main window lights it, close",
        "          position from its bass, MIDI 48-72",
        "No voicing sounds a natural 11th against a major 3rd, the",
        "5th with a b13, a b9 a semitone above the root or a #9",
        "under the 3rd.",
    };
    const QString name = QStringLiteral("  --voicing S");
    QString text = name.leftJustified(column - 1) + QLatin1Char(' ');
    const QString indent(column, QLatin1Char(' '));
    // The first line follows the option's name, which already fills the columns that the indent
    // gives the others.
    bool first = true;
    for (const char* line : kLines) {
        text += (first ? QString() : indent) + QString::fromUtf8(line) + QLatin1Char('\n');
        first = false;
    }
    return text;
}

// Writes two members into a JSON object that the caller has opened and will close, such as
// "left":[48],"right":[64,71]. Notes keep the order they have in `hands`, and a hand without notes
// gives an empty array, so both keys are present in each case.
void writeHands(JsonWriter& json, const chords::HandVoicing& hands)
{
    json.key("left").beginArray();
    for (int note : hands.left)
        json.number(note);
    json.endArray();
    json.key("right").beginArray();
    for (int note : hands.right)
        json.number(note);
    json.endArray();
}

} // namespace tonvista::cli
