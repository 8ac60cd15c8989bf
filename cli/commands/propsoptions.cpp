// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/propsoptions.h"

#include "cli/frame/commandline.h"
#include "midigen/core/properties/limitedproperty.h"
#include "midigen/core/properties/midigenproperties.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tonvista::cli {

namespace {

using midigen::LimitedProperty;
using midigen::MidiGenProperties;

// What an option's value may be.
enum class Accepts {
    Int32,   // any signed 32-bit integer, limited by the writer
    UInt32,  // 0 to 4294967295, stored as it is
    Integer, // any whole number; non-zero is on
};

// One row of the option table. The constructor, read() and help() all walk this table, so a new
// row is registered, parsed and documented without further code.
struct Prop {
    const char* name;
    // Selects the check that readValue() makes; it must fit what `write` does with the number,
    // because `write` reports no errors.
    Accepts accepts;
    // Called only with a value that readValue() has accepted. The rows' lambdas capture nothing,
    // so they convert to this plain function pointer.
    void (*write)(MidiGenProperties& properties, std::int64_t value);
    const char* help;
};

// Saturates instead of wrapping. The channel row subtracts 1 first, so -2147483648 arrives here as
// -2147483649, outside 32 bits; clamping keeps it at the low end, where a bare cast would turn it
// into a large positive number and so the highest channel.
constexpr std::int32_t toInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Does no limiting of its own: the cast is modulo 2^32, so 4294967296 would become 0, which for
// loops means without end. It relies on the bounds that readValue() sets for Accepts::UInt32.
constexpr std::uint32_t toUInt32(std::int64_t value) { return static_cast<std::uint32_t>(value); }

// Shared by the rows with a LimitedProperty. The value is first brought into 32 bits, then
// writeLimited() applies the property's own range, so an out-of-range number is stored limited and
// is not a usage error.
void write(MidiGenProperties& properties, LimitedProperty property, std::int64_t value)
{
    midigen::writeLimited(properties, property, toInt32(value));
}

// clang-format off
const std::array kProps{
    Prop{"volume", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Volume, v); },
         "channel volume, 0..100 (default 100)"},
    Prop{"pan", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Pan, v); },
         "pan, -100..100 (default 0)"},
    Prop{"reverb", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Reverb, v); },
         "reverb send, 0..100 (default 0)"},
    Prop{"chorus", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Chorus, v); },
         "chorus send, 0..100 (default 0)"},
    Prop{"sustain", Accepts::Integer, [](MidiGenProperties& p, std::int64_t v) { p.sustain = v != 0; },
         "sustain pedal, 0 up or 1 down (default 0)"},
    Prop{"modulation", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Modulation, v); },
         "modulation wheel, 0..100 (default 0)"},
    Prop{"pitchbend", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::PitchBend, v); },
         "bend of the first note off, tenths of a semitone, -120..120 (default 0)"},
    Prop{"pbdelay", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::PBDelay, v); },
         "percent of the note before the bend, 0..100 (default 0)"},
    Prop{"pbduration", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::PBDuration, v); },
         "percent of the rest over which it bends, 0..100 (default 100)"},
    Prop{"duration", Accepts::UInt32, [](MidiGenProperties& p, std::int64_t v) { p.duration = toUInt32(v); },
         "note length in ticks of 10 ms, 0..4294967295 (default 50)"},
    Prop{"octave", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Octave, v); },
         "starting octave, 0..10 (default 4)"},
    Prop{"instrument", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Instrument, v); },
         "instrument: 0..127 programs, 128..174 drums (default 0)"},
    // The option counts MIDI channels from 1, the component from 0.
    Prop{"channel", Accepts::Int32, [](MidiGenProperties& p, std::int64_t v) { write(p, LimitedProperty::Channel, v - 1); },
         "MIDI channel 1..16, 10 is percussion (default 1)"},
    Prop{"loops", Accepts::UInt32, [](MidiGenProperties& p, std::int64_t v) { p.loops = toUInt32(v); },
         "passes of the piece, 0 without end, 0..4294967295 (default 1)"},
};
// clang-format on

// Any whole number, however long: only whether it is 0 matters.
std::optional<std::int64_t> parseAnyInteger(const QString& text)
{
    // Static, so the pattern is built once. It requires at least one digit after the optional
    // sign, which rejects an empty value and a lone "-".
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // Only a sign and digits are left at this point, so one digit from 1 to 9 proves the number is
    // not 0. Nothing is converted, hence nothing can overflow: "-000" gives 0 and a thirty-digit
    // number gives 1.
    return text.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? 1 : 0;
}

// The option's value, or kExitUsage after its usage error has been reported.
utils::Result<std::int64_t, ExitCode> readValue(const Prop& prop, const QString& text, const CliContext& context)
{
    const QString name = QLatin1String(prop.name);
    // Both parseIntegerOption() cases return at once; only Accepts::Integer leaves the switch and
    // goes on to the check below.
    switch (prop.accepts) {
    case Accepts::Int32:
        return parseIntegerOption(name, text, context);
    case Accepts::UInt32:
        // These bounds are what makes the later narrowing in toUInt32() lossless.
        return parseIntegerOption(name, text, context, 0, std::numeric_limits<std::uint32_t>::max());
    case Accepts::Integer:
        break;
    }
    const std::optional<std::int64_t> value = parseAnyInteger(text);
    if (!value) {
        // Both texts go into one arg() call, which substitutes them in a single pass, so a "%1"
        // typed by the user is printed as it stands.
        context.error(QStringLiteral("--%1 takes a whole number (0 is off, any other on), not \"%2\"").arg(name, text));
        return endWith(kExitUsage);
    }
    return *value;
}

} // namespace

// Keeps m_options in the order of kProps: read() pairs the two by index, so an option must not be
// skipped or reordered here.
PropsOptions::PropsOptions(QCommandLineParser& parser)
{
    m_options.reserve(kProps.size());
    for (const Prop& prop : kProps) {
        // The value name "N" is what makes the parser expect a value after the option; without it
        // the option would be a bare flag.
        m_options.emplace_back(QLatin1String(prop.name), QLatin1String(prop.help), QStringLiteral("N"));
        parser.addOption(m_options.back());
    }
}

// The parser must have parsed the arguments already. Options are taken in table order, not in the
// order typed, and the first bad value ends the read: with both --loops x and --volume y, the
// volume is the one reported. No partly filled properties are returned.
utils::Result<MidiGenProperties, ExitCode> PropsOptions::read(const QCommandLineParser& parser,
                                                             const CliContext& context) const
{
    MidiGenProperties properties;
    for (std::size_t i = 0; i < kProps.size(); ++i) {
        // An option not given leaves its field as MidiGenProperties initialises it; the defaults
        // named in the help strings are text only and must be kept in step by hand.
        if (!parser.isSet(m_options[i]))
            continue;
        // The last of repeated options counts.
        const utils::Result<std::int64_t, ExitCode> value = readValue(kProps[i], parser.value(m_options[i]), context);
        // The result types differ, so the exit code is wrapped again for this function's own
        // result.
        if (!value)
            return utils::Failure{value.reason()};
        // For --channel 10 the row is handed 10 and writes 9.
        kProps[i].write(properties, *value);
    }
    return properties;
}

QString PropsOptions::help()
{
    QString text = QStringLiteral(
        "PROPS (each set through the tone generator's property writer, which\n"
        "limits it to its range: --volume 150 stores 100):\n");
    // The width of -10 pads names on the right to ten characters, the length of the longest ones
    // such as "modulation"; a longer name would push its help text out of the column.
    for (const Prop& prop : kProps)
        text += QStringLiteral("  --%1 N  %2\n").arg(QLatin1String(prop.name), -10).arg(QLatin1String(prop.help));
    return text;
}

} // namespace tonvista::cli
