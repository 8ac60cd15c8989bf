// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/voicing/chordcontent.h"

#include "chords/theory/chordspelling.h"

#include <algorithm>
#include <array>

namespace tonvista::chords {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Semitones above the root of each letter step's major-scale degree, 1 to 7.
inline constexpr std::array<int, 7> kScale{0, 2, 4, 5, 7, 9, 11};

// A tone by its letter and pitch alone. Its role waits until all the letters are known, since a
// 2nd, 4th or 6th is named by what else the chord holds.
struct Step {
    int number; // 1 to 7: the letters from the root's
    int pitch;
    int alteration;
};

} // namespace

std::optional<VoicedTone> ChordContent::find(ToneRole role) const
{
    for (const VoicedTone& tone : tones)
        if (tone.role == role)
            return tone;
    return std::nullopt;
}

bool ChordContent::has(ToneRole role, int alteration) const
{
    return std::any_of(tones.begin(), tones.end(),
                       [&](const VoicedTone& tone) { return tone.role == role && tone.alteration == alteration; });
}

bool ChordContent::isDominant() const
{
    // In kScale the third is 4 and the seventh 11, so alteration 0 means a major 3rd and -1 a
    // minor 7th.
    return has(ToneRole::Third, 0) && has(ToneRole::Seventh, -1);
}

ChordContent chordContent(const SymbolChord& chord)
{
    ChordContent content;
    content.rootPitch = chord.rootPitch;
    content.bassPitch = chord.bassPitch;
    const int rootLetter = letterOf(chord.root);
    // An added bass stands in slot 0, before the chord's own tones.
    const int first = chord.inversion < 0 ? 1 : 0;
    std::vector<Step> steps;
    for (int k = first; k < chord.toneCount; ++k) {
        const int pitch = noteindex(chord.tableTones[at(k)]);
        const int letter = letterOf(chord.theoryTones[at(k)]);
        // Letters wrap at seven, so a letter before the root's still counts upwards: root letter 5
        // and tone letter 0 give (0 - 5 + 7) % 7 + 1 = 3. A negative letter on either side counts
        // as 1, which makes the tone a Root below.
        const int number = (letter < 0 || rootLetter < 0) ? 1 : (letter - rootLetter + 7) % 7 + 1;
        // The distance from the major-scale degree, brought to 0 to 11 here and to -5 to 6 below.
        // Pitch 1 as the 2nd over root 0 gives 1 - 0 - 2 = -1, then 11, then -1 again: a b9.
        int alteration = ((pitch - chord.rootPitch - kScale[at(number - 1)]) % 12 + 12) % 12;
        if (alteration > 6)
            alteration -= 12;
        steps.push_back({number, pitch, alteration});
    }
    auto hasNumber = [&](int number) {
        return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.number == number; });
    };
    const bool third = hasNumber(3);
    const bool seventh = hasNumber(7);
    // Over C without an E, F and D together make F the suspended tone and D the ninth; D alone
    // would itself be the suspended tone.
    const bool fourthAsSus = !third && hasNumber(4);
    for (const Step& step : steps) {
        ToneRole role = ToneRole::Root;
        switch (step.number) {
        case 1: role = ToneRole::Root; break;
        case 2: role = !third && !fourthAsSus ? ToneRole::Suspended : ToneRole::Ninth; break;
        case 3: role = ToneRole::Third; break;
        case 4: role = third ? ToneRole::Eleventh : ToneRole::Suspended; break;
        case 5: role = ToneRole::Fifth; break;
        case 6: role = seventh ? ToneRole::Thirteenth : ToneRole::Sixth; break;
        default: role = ToneRole::Seventh; break;
        }
        content.tones.push_back({step.pitch, role, step.alteration});
    }
    // The root first, as the roles are read from it.
    std::stable_partition(content.tones.begin(), content.tones.end(),
                          [](const VoicedTone& tone) { return tone.role == ToneRole::Root; });
    return content;
}

} // namespace tonvista::chords
