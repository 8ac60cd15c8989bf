// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/finder/chordfinder.h"

#include "chords/theory/chordspelling.h"
#include "chords/theory/chordtypes.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <tuple>

namespace tonvista::chords {

namespace {

using PitchClasses = std::bitset<12>;
// Which tones above the root a voicing leaves out, bit k for tone k.
using Omission = unsigned;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

int pitchClass(int note) { return ((note % 12) + 12) % 12; }

bool has(const ChordType& type, int number)
{
    for (int k = 0; k < type.toneCount - 1; ++k)
        if (type.tones[at(k)].degree.number == number)
            return true;
    return false;
}

bool isMinor(const ChordType& type)
{
    for (int k = 0; k < type.toneCount - 1; ++k)
        if (type.tones[at(k)].degree == Degree{3, -1})
            return true;
    return false;
}

// What a name asks of its reader beyond a plain chord: each altered degree (the minor third, the
// sevenths and the diminished fifth of a minor chord are the quality itself: Cm7b5 is simply
// half-diminished), a sus in place of the third, and each "no" of the name.
int typeComplexity(const ChordType& type)
{
    int count = 0;
    for (int k = 0; k < type.toneCount - 1; ++k) {
        const Degree degree = type.tones[at(k)].degree;
        const bool quality = degree.number == 3 || degree.number == 7
            || (degree == Degree{5, -1} && isMinor(type));
        if (degree.alteration != 0 && !quality)
            ++count;
    }
    if (!has(type, 3) && (has(type, 2) || has(type, 4)))
        ++count;
    for (std::size_t at = type.symbol.find("no"); at != std::string_view::npos; at = type.symbol.find("no", at + 2))
        ++count;
    return count;
}

// The tones players leave out of a voicing: the fifth of a seventh chord with its third (a sus
// chord without its fifth is a stack of fourths, no longer the chord), the ninth and the eleventh
// of a thirteenth. Chords with an added tone keep all their tones. Leaving out the eleventh of a
// thirteenth costs nothing, since lead sheets read a 13 without it.
struct Omissible {
    int tone;
    int cost;
};

std::vector<Omissible> omissibleTones(const ChordType& type)
{
    std::vector<Omissible> tones;
    if (type.name.find("add") != std::string_view::npos)
        return tones;
    const bool seventh = has(type, 7) && has(type, 3);
    const bool thirteenth = has(type, 13);
    for (int k = 0; k < type.toneCount - 1; ++k) {
        const Degree degree = type.tones[at(k)].degree;
        if (degree == Degree{5, 0} && seventh)
            tones.push_back({k, 1});
        else if (degree == Degree{9, 0} && thirteenth)
            tones.push_back({k, 1});
        else if (degree == Degree{11, 0} && thirteenth)
            tones.push_back({k, 0});
    }
    return tones;
}

PitchClasses pitchClassesOf(const ChordType& type, int root, Omission omission)
{
    PitchClasses classes;
    classes.set(at(root));
    for (int k = 0; k < type.toneCount - 1; ++k)
        if ((omission & (1U << at(k))) == 0)
            classes.set(at((root + type.distance(k)) % 12));
    return classes;
}

ChordMatch describe(int row, int root, Omission omission, int bass, bool flats)
{
    const ChordType& type = chordtypes[at(row)];
    ChordMatch match;
    match.root = root;
    match.rootName = std::string(tableName(root, flats ? NameTable::Flat : NameTable::Sharp));
    match.type = row;
    match.formula = type.isFormula ? row : -1;
    for (int k = 0; k < type.toneCount - 1; ++k)
        if ((omission & (1U << at(k))) != 0)
            match.omitted.push_back(type.tones[at(k)].degree.number);
    match.tones = withoutOmitted(spellChord(match.rootName, type), match);
    match.toneCount = type.toneCount - static_cast<int>(match.omitted.size());
    // The first slot of the bass's pitch class: 11sus2 holds its second twice.
    match.inversion = 0;
    while (match.inversion < match.toneCount && noteindex(match.tones[at(match.inversion)]) != bass)
        ++match.inversion;
    match.bass = match.tones[at(match.inversion)];
    match.name = matchName(match);
    match.complexity = typeComplexity(type);
    for (const Omissible& tone : omissibleTones(type))
        if ((omission & (1U << at(tone.tone))) != 0)
            match.complexity += tone.cost;
    return match;
}

bool ranksBefore(const ChordMatch& a, const ChordMatch& b)
{
    const auto key = [](const ChordMatch& m) {
        return std::tuple{m.complexity, m.inversion != 0, m.omitted.size(), m.type, m.root};
    };
    return key(a) < key(b);
}

} // namespace

std::vector<ChordMatch> findChords(std::span<const int> notes, bool flats)
{
    if (notes.empty())
        return {};
    PitchClasses wanted;
    for (int note : notes)
        wanted.set(at(pitchClass(note)));
    const int bass = pitchClass(*std::min_element(notes.begin(), notes.end()));

    std::vector<ChordMatch> answers;
    // Per root, the simplest answer that leaves tones out.
    std::map<int, ChordMatch> omitting;
    for (int row = 0; row < kChordTypeCount; ++row) {
        const ChordType& type = chordtypes[at(row)];
        const std::vector<Omissible> omissible = omissibleTones(type);
        for (unsigned subset = 0; subset < (1U << omissible.size()); ++subset) {
            Omission omission = 0;
            int left = type.toneCount;
            for (std::size_t i = 0; i < omissible.size(); ++i)
                if ((subset & (1U << i)) != 0) {
                    omission |= 1U << at(omissible[i].tone);
                    --left;
                }
            if (left < 3 && omission != 0)
                continue;
            for (int root = 0; root < 12; ++root) {
                if (pitchClassesOf(type, root, omission) != wanted)
                    continue;
                ChordMatch match = describe(row, root, omission, bass, flats);
                if (omission == 0) {
                    answers.push_back(std::move(match));
                    continue;
                }
                const auto best = omitting.find(root);
                if (best == omitting.end() || ranksBefore(match, best->second))
                    omitting.insert_or_assign(root, std::move(match));
            }
        }
    }
    // Named, not a structured binding: clang 14 lets no lambda capture one.
    for (auto& entry : omitting) {
        const int root = entry.first;
        ChordMatch& match = entry.second;
        const bool plainerWhole = std::any_of(answers.begin(), answers.end(), [&](const ChordMatch& whole) {
            return whole.root == root && whole.omitted.empty() && whole.complexity <= match.complexity;
        });
        if (!plainerWhole)
            answers.push_back(std::move(match));
    }
    std::stable_sort(answers.begin(), answers.end(), ranksBefore);
    return answers;
}

std::string matchName(const ChordMatch& match)
{
    std::string name = match.rootName + std::string(symbolSuffix(match.type));
    if (match.inversion != 0)
        name += '/' + match.bass;
    return name;
}

ToneSlots withoutOmitted(const ToneSlots& full, const ChordMatch& match)
{
    const ChordType& type = chordtypes[at(match.type)];
    ToneSlots tones{};
    tones[0] = full[0];
    std::size_t slot = 1;
    for (int k = 0; k < type.toneCount - 1; ++k) {
        const Degree degree = type.tones[at(k)].degree;
        const bool left = degree.alteration == 0
            && std::find(match.omitted.begin(), match.omitted.end(), degree.number) != match.omitted.end();
        if (!left)
            tones[slot++] = full[at(k + 1)];
    }
    return tones;
}

} // namespace tonvista::chords
