// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/playstringparser.h"

#include "midigen/core/parser/noteends.h"
#include "midigen/core/parser/notetable.h"
#include "midigen/core/parser/playstringnumber.h"
#include "midigen/core/properties/tmgchannel.h"
#include "midigen/core/properties/tmginstrument.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace tonvista::midigen {

namespace {

constexpr int kHighestKey = 127;

constexpr bool isControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimControl(std::string_view text)
{
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// An item as the language reads it: upper-cased and without spaces. Most items are so already and
// are used as they stand; the others are copied into `scratch`.
std::string_view preparedItem(std::string_view item, std::string& scratch)
{
    const auto needsCopy = [](char c) { return c == ' ' || (c >= 'a' && c <= 'z'); };
    if (std::none_of(item.begin(), item.end(), needsCopy))
        return item;
    scratch.clear();
    for (const char c : item)
        if (c != ' ')
            scratch.push_back(detail::upperAscii(c));
    return scratch;
}

struct Fields {
    std::optional<std::string_view> delay;
    std::string_view note;
    std::optional<std::string_view> duration;
};

// Splits "text before ;" from "text after ;"; the second is missing without ";".
std::pair<std::string_view, std::optional<std::string_view>> splitAtSemicolon(std::string_view text)
{
    const std::size_t at = text.find(';');
    if (at == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + 1)};
}

Fields splitFields(std::string_view item)
{
    Fields fields;
    if (isDigit(item.front())) {
        const auto [delay, rest] = splitAtSemicolon(item);
        fields.delay = delay;
        if (rest)
            std::tie(fields.note, fields.duration) = splitAtSemicolon(*rest);
        return fields;
    }
    if (item.front() == ';')
        item.remove_prefix(1);
    std::tie(fields.note, fields.duration) = splitAtSemicolon(item);
    return fields;
}

// What a note field names.
struct Target {
    enum class Kind { None, Instrument, Key } kind = Kind::None;
    std::int32_t number = 0;
};

class Parser {
public:
    Parser(const MidiGenProperties& properties, std::uint8_t currentChannel, std::size_t capacity)
        : m_duration(properties.duration),
          m_currentChannel(currentChannel),
          m_octave(properties.octave),
          m_eventChannel(properties.instrument >= kFirstPercussionInstrument
                                 || currentChannel == kPercussionChannel
                             ? kPercussionChannel
                             : currentChannel),
          m_percussionSound(properties.instrument),
          m_ends(capacity)
    {
        // Room for every event: the starts' list is where all are sorted.
        m_starts.reserve(2 * capacity);
    }

    void item(std::string_view text);
    ParseResult finish() &&;

private:
    Target noteField(std::string_view field);
    Target noteName(std::string_view field);
    bool durationField(std::optional<std::string_view> field);
    void makeEvents(const Target& target);
    bool percussionMode() const
    {
        return m_eventChannel == kPercussionChannel && m_currentChannel != kPercussionChannel;
    }

    const std::uint32_t m_duration;
    const std::uint8_t m_currentChannel;

    std::int64_t m_time = 0;
    std::int32_t m_delay = 0;
    std::optional<std::int64_t> m_noteLength; // the current duration; none at the start
    std::int32_t m_octave;
    std::uint8_t m_eventChannel;
    std::int32_t m_percussionSound;
    bool m_chord = true;
    // Events at the time of their item: program changes, note ons, and the
    // note offs of notes without length. Made in time order.
    std::vector<NoteEvent> m_starts;
    // The note offs of notes with a length.
    NoteEnds m_ends;
};

void Parser::item(std::string_view text)
{
    const Fields fields = splitFields(text);
    bool makes = true;
    if (fields.delay) {
        // The delay field of an item always starts with a digit, so a number
        // read from it is 0 or more.
        const auto delay = readPlayStringNumber(*fields.delay);
        if (delay != 0)
            m_chord = false;
        if (delay)
            m_delay = *delay;
        else
            makes = false;
    }
    const Target target = noteField(fields.note);
    if (!durationField(fields.duration))
        makes = false;
    if (makes && target.kind != Target::Kind::None)
        makeEvents(target);
}

Target Parser::noteField(std::string_view field)
{
    if (field.starts_with('I') || field.starts_with('N')) {
        const bool instrument = field.front() == 'I';
        const auto number = readPlayStringNumber(field.substr(1));
        const std::int32_t highest = instrument ? kInstrumentCount - 1 : kHighestKey;
        if (!number || *number < 0 || *number > highest)
            return {};
        return {instrument ? Target::Kind::Instrument : Target::Kind::Key, *number};
    }
    return noteName(field);
}

// The semitone of every note name of one or two ASCII characters, looked up once, on first use
// (built at compile time it takes more steps than clang allows a constant expression).
const std::array<std::int8_t, 128 * 129>& shortNameSemitones()
{
    static const std::array<std::int8_t, 128 * 129> table = [] {
        std::array<std::int8_t, 128 * 129> semitones{};
        semitones.fill(-1);
        for (int first = 0; first < 128; ++first) {
            // A name whose first character the table does not hold is in it nowhere.
            if (kNoteTable.find(static_cast<char>(first)) == std::string_view::npos)
                continue;
            const char name[2] = {static_cast<char>(first), 0};
            semitones[static_cast<std::size_t>(first * 129)] = static_cast<std::int8_t>(NoteNameToSemitone({name, 1}));
            for (int second = 0; second < 128; ++second) {
                const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
                semitones[static_cast<std::size_t>(first * 129 + second + 1)] =
                    static_cast<std::int8_t>(NoteNameToSemitone({pair, 2}));
            }
        }
        return semitones;
    }();
    return table;
}

int semitoneOf(std::string_view name)
{
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 128; };
    if (name.size() == 1 && ascii(name[0]))
        return shortNameSemitones()[static_cast<std::size_t>(name[0] * 129)];
    if (name.size() == 2 && ascii(name[0]) && ascii(name[1]))
        return shortNameSemitones()[static_cast<std::size_t>(name[0] * 129 + name[1] + 1)];
    return NoteNameToSemitone(name);
}

Target Parser::noteName(std::string_view field)
{
    if (field.empty())
        return {};
    std::string_view name;
    std::optional<std::int32_t> octave;
    std::string appended;
    if (field.size() >= 2 && isDigit(field.back())) {
        const std::size_t nameLength = isDigit(field[1]) ? 1 : 2;
        name = field.substr(0, nameLength);
        octave = readPlayStringNumber(field.substr(nameLength));
    } else if (field.size() <= 2 && m_octave >= 0 && m_octave <= 10) {
        // The current octave appended is all of the octave text: a second character here is no
        // digit, and the octave's first is.
        name = field;
        octave = m_octave;
    } else {
        // The octave's text follows the field's own and is read with it.
        appended = std::string(field) + std::to_string(m_octave);
        const std::size_t nameLength = isDigit(appended[1]) ? 1 : 2;
        name = std::string_view(appended).substr(0, nameLength);
        octave = readPlayStringNumber(std::string_view(appended).substr(nameLength));
    }
    const int semitone = semitoneOf(name);
    if (!octave || *octave < 0 || *octave > 10 || semitone < 0)
        return {};
    // A known name sets the octave even when its key lies above the top key.
    m_octave = *octave;
    const std::int32_t key = 12 * *octave + semitone;
    if (key > kHighestKey)
        return {};
    return {Target::Kind::Key, key};
}

// Applies the duration field; false when it keeps the item from making events.
bool Parser::durationField(std::optional<std::string_view> field)
{
    std::int32_t length = 0;
    if (field && !field->empty()) {
        const auto number = readPlayStringNumber(*field);
        if (!number || *number < 0)
            return false;
        length = *number;
    }
    if (length == 0) {
        if (!m_noteLength)
            m_noteLength = m_duration;
        return true;
    }
    if (m_noteLength && *m_noteLength != length)
        m_chord = false;
    m_noteLength = length;
    return true;
}

void Parser::makeEvents(const Target& target)
{
    // The delay counts from the start of the item before, not from its end.
    m_time += m_delay;
    if (target.kind == Target::Kind::Instrument) {
        if (m_currentChannel == kPercussionChannel)
            return;
        if (target.number >= kFirstPercussionInstrument) {
            m_eventChannel = kPercussionChannel;
            m_percussionSound = target.number;
        } else {
            m_eventChannel = m_currentChannel;
        }
        m_starts.push_back({m_time, kProgramChangeKind, static_cast<std::int16_t>(target.number), m_eventChannel});
        return;
    }
    // A sound 128..174 or a key 0..127.
    const auto value = static_cast<std::int16_t>(percussionMode() ? m_percussionSound : target.number);
    m_starts.push_back({m_time, kNoteOnKind, value, m_eventChannel});
    const std::int64_t length = m_noteLength.value_or(0);
    const NoteEvent off{m_time + length, kNoteOffKind, value, m_eventChannel};
    if (length == 0)
        m_starts.push_back(off);
    else
        m_ends.add(off, length);
}

ParseResult Parser::finish() &&
{
    return {std::move(m_ends).mergedWith(std::move(m_starts)), m_chord};
}

// Reads the items of `text`; `read` is called once they are read, before their events are ordered.
template <class WhenRead>
ParseResult parsed(std::string_view text, const MidiGenProperties& properties, std::uint8_t currentChannel,
                   WhenRead read)
{
    // Trimmed, the text begins and ends with a character that is no space, so it is empty exactly
    // when nothing is left of it without its spaces. Spaces and case never touch a comma: each item
    // is prepared on its own.
    std::string_view rest = trimControl(text);
    if (rest.empty())
        return {};
    // At most one start per item.
    const auto items = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), ',')) + 1;
    Parser parser(properties, currentChannel, items);
    std::string scratch;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view item = preparedItem(rest.substr(0, comma), scratch);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (item.empty())
            continue;
        item = trimControl(item);
        // An item of control characters only (a tab, a line break) ends the piece.
        if (item.empty())
            break;
        parser.item(item);
    }
    read();
    return std::move(parser).finish();
}

} // namespace

ParseResult ParsePlayString(std::string_view text, const MidiGenProperties& properties,
                            std::uint8_t currentChannel)
{
    return parsed(text, properties, currentChannel, [] {});
}

ParseResult parsePlayStringReleasingText(std::string&& text, const MidiGenProperties& properties,
                                         std::uint8_t currentChannel)
{
    return parsed(text, properties, currentChannel, [&text] { std::string().swap(text); });
}

} // namespace tonvista::midigen
