// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/voicing/handtones.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tonvista::chords {

namespace {

inline constexpr std::size_t kCloseNotes = 4;
inline constexpr std::size_t kFewestCloseNotes = 3;
inline constexpr std::size_t kSpreadRightNotes = 3;

int pitchAbove(int root, int semitones) { return (root + semitones) % 12; }

bool contains(const std::vector<int>& pitches, int pitch)
{
    return std::find(pitches.begin(), pitches.end(), pitch) != pitches.end();
}

bool containsPitch(const std::vector<VoicedTone>& tones, int pitch)
{
    return std::any_of(tones.begin(), tones.end(), [&](const VoicedTone& t) { return t.pitch == pitch; });
}

void addOnce(std::vector<VoicedTone>& tones, const VoicedTone& tone)
{
    if (!containsPitch(tones, tone.pitch))
        tones.push_back(tone);
}

// The place of a tone in the order the right hand takes them: the guide tones, the altered tones
// (#9 and b13 first, the sound of an altered dominant), the extensions from the highest down, the
// fifth, the root.
int need(const VoicedTone& tone)
{
    switch (tone.role) {
    case ToneRole::Third:
    case ToneRole::Suspended:
        return 0;
    case ToneRole::Seventh:
    case ToneRole::Sixth:
        return 1;
    case ToneRole::Ninth:
        return tone.alteration > 0 ? 2 : tone.alteration < 0 ? 4 : 8;
    case ToneRole::Thirteenth:
        return tone.alteration < 0 ? 3 : 6;
    case ToneRole::Eleventh:
        return tone.alteration > 0 ? 5 : 7;
    case ToneRole::Fifth:
        return tone.alteration != 0 ? 5 : 9;
    case ToneRole::Root:
        break;
    }
    return 10;
}

// A natural 11th against a major 3rd, or the natural 5th against a b13: what the hand leaves out.
bool clashes(const ChordContent& content, const VoicedTone& tone)
{
    if (tone.role == ToneRole::Eleventh && tone.alteration == 0)
        return content.has(ToneRole::Third, 0);
    if (tone.role == ToneRole::Fifth && tone.alteration == 0)
        return content.has(ToneRole::Thirteenth, -1);
    return false;
}

VoicedTone rootOf(const ChordContent& content) { return {content.rootPitch, ToneRole::Root, 0}; }

// The hand's tones, at most `most`; fewer than `fewest` take the root, then double the left hand
// (a triad over its own 3rd or 5th) rather than leave the hand thin.
std::vector<VoicedTone> closeTones(const ChordContent& content, const std::vector<int>& left, std::size_t most,
                                   std::size_t fewest)
{
    std::vector<VoicedTone> tones = rightHandTones(content, left);
    if (tones.size() > most)
        tones.resize(most);
    if (tones.size() < fewest)
        addOnce(tones, rootOf(content));
    for (const VoicedTone& tone : content.tones)
        if (tones.size() < fewest && contains(left, tone.pitch))
            addOnce(tones, tone);
    return tones;
}

// 3rd and 7th, the 5th standing in for a missing one; the root too over another bass.
std::vector<VoicedTone> shellTones(const ChordContent& content)
{
    std::vector<VoicedTone> tones;
    for (ToneRole role : {ToneRole::Third, ToneRole::Suspended, ToneRole::Seventh, ToneRole::Sixth})
        if (const auto tone = content.find(role))
            addOnce(tones, *tone);
    if (tones.size() < 2)
        if (const auto fifth = content.find(ToneRole::Fifth))
            addOnce(tones, *fifth);
    if (content.bassPitch != content.rootPitch || tones.size() < 2)
        addOnce(tones, rootOf(content));
    return tones;
}

// 3rd, 5th (13 on a dominant, the altered 5th or b13 where the chord has one), 7th (or 6th) and
// 9th (the chord's own b9 or #9, else the natural 9th). Chords with no 7th or 6th, and
// diminished ones, have no rootless form.
std::optional<std::vector<VoicedTone>> rootlessTones(const ChordContent& content)
{
    const auto third = content.find(ToneRole::Third) ? content.find(ToneRole::Third)
                                                     : content.find(ToneRole::Suspended);
    const auto seventh = content.find(ToneRole::Seventh) ? content.find(ToneRole::Seventh)
                                                         : content.find(ToneRole::Sixth);
    const bool diminished = content.has(ToneRole::Third, -1) && content.has(ToneRole::Fifth, -1);
    if (!third || !seventh || diminished)
        return std::nullopt;

    std::optional<VoicedTone> fifth = content.find(ToneRole::Thirteenth);
    const auto chordFifth = content.find(ToneRole::Fifth);
    if (!fifth && chordFifth && chordFifth->alteration != 0)
        fifth = chordFifth;
    if (!fifth && content.isDominant())
        fifth = VoicedTone{pitchAbove(content.rootPitch, 9), ToneRole::Thirteenth, 0};
    if (!fifth)
        fifth = chordFifth ? *chordFifth : VoicedTone{pitchAbove(content.rootPitch, 7), ToneRole::Fifth, 0};

    std::optional<VoicedTone> ninth;
    for (int alteration : {1, -1, 0})
        if (!ninth && content.has(ToneRole::Ninth, alteration))
            ninth = VoicedTone{pitchAbove(content.rootPitch, 2 + alteration), ToneRole::Ninth, alteration};
    if (!ninth)
        ninth = VoicedTone{pitchAbove(content.rootPitch, 2), ToneRole::Ninth, 0};

    std::vector<VoicedTone> tones;
    for (const VoicedTone& tone : {*third, *seventh, *fifth, *ninth})
        addOnce(tones, tone);
    return tones;
}

// The root, the 3rd (or suspended tone) and the 5th, the b13 standing in for a missing 5th.
std::vector<VoicedTone> triadTones(const ChordContent& content)
{
    std::vector<VoicedTone> tones{rootOf(content)};
    for (ToneRole role : {ToneRole::Third, ToneRole::Suspended})
        if (const auto tone = content.find(role); tone && tones.size() < 2)
            addOnce(tones, *tone);
    if (const auto fifth = content.find(ToneRole::Fifth); fifth && !clashes(content, *fifth))
        addOnce(tones, *fifth);
    else if (content.has(ToneRole::Thirteenth, -1))
        addOnce(tones, *content.find(ToneRole::Thirteenth));
    else
        addOnce(tones, {pitchAbove(content.rootPitch, 7), ToneRole::Fifth, 0});
    return tones;
}

// The chord tone a tenth above the bass (a minor or major 10th), else its fifth, if any.
std::optional<int> upperLeftPitch(const ChordContent& content)
{
    for (int interval : {4, 3, 7}) {
        const int pitch = pitchAbove(content.bassPitch, interval);
        if (std::any_of(content.tones.begin(), content.tones.end(), [&](const VoicedTone& tone) {
                return tone.pitch == pitch && !clashes(content, tone);
            }))
            return pitch;
    }
    return std::nullopt;
}

} // namespace

std::vector<VoicedTone> rightHandTones(const ChordContent& content, const std::vector<int>& leave)
{
    std::vector<VoicedTone> tones;
    for (const VoicedTone& tone : content.tones)
        if (!contains(leave, tone.pitch) && !clashes(content, tone))
            addOnce(tones, tone);
    std::stable_sort(tones.begin(), tones.end(),
                     [](const VoicedTone& a, const VoicedTone& b) { return need(a) < need(b); });
    return tones;
}

HandTones handTones(const ChordContent& content, VoicingStyle style)
{
    HandTones hands;
    hands.left.push_back(content.bassPitch);
    switch (style) {
    case VoicingStyle::Shell:
        hands.right = shellTones(content);
        break;
    case VoicingStyle::Rootless:
        if (auto rootless = rootlessTones(content)) {
            hands.right = std::move(*rootless);
            hands.shape = RightShape::GuideLowest;
        } else {
            hands.right = closeTones(content, hands.left, kCloseNotes, kFewestCloseNotes);
        }
        break;
    case VoicingStyle::Triads:
        hands.right = triadTones(content);
        break;
    case VoicingStyle::Spread:
        if (const auto upper = upperLeftPitch(content))
            hands.left.push_back(*upper);
        hands.right = closeTones(content, hands.left, kSpreadRightNotes, kSpreadRightNotes);
        hands.shape = RightShape::Open;
        break;
    case VoicingStyle::Drop2:
        // The four-note voicing takes the root where the chord has too few tones without it.
        hands.right = closeTones(content, hands.left, kCloseNotes, kCloseNotes);
        if (hands.right.size() >= kFewestCloseNotes)
            hands.shape = RightShape::Drop2;
        break;
    case VoicingStyle::Close:
    case VoicingStyle::Root:
        hands.right = closeTones(content, hands.left, kCloseNotes, kFewestCloseNotes);
        break;
    }
    return hands;
}

} // namespace tonvista::chords
