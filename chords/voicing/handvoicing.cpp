// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/voicing/handvoicing.h"

#include "chords/voicing/chordcontent.h"
#include "chords/voicing/handtones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace tonvista::chords {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Where the first chord's bass is drawn to, as there is no earlier bass to follow. Notes count
// semitones with C at multiples of 12, so 41 is an F.
inline constexpr int kFirstBass = 41;
inline constexpr int kLeftMiddle = 45;
inline constexpr double kRightMiddle = (kLowestRightCentre + kHighestRightCentre) / 2;
inline constexpr int kOctave = 12;
// The widest span in semitones from lowest to highest note that the Open shape accepts.
inline constexpr int kWidestOpenHand = 19;

// The note of `pitch` nearest `target` within [lowest, highest]; a tie goes towards `middle`.
int nearestNote(int pitch, int target, int lowest, int highest, int middle)
{
    std::optional<int> best;
    for (int note = lowest; note <= highest; ++note) {
        if (note % kOctave != pitch)
            continue;
        // Distance to the target decides first, then distance to the middle. Pitch 11 with target
        // 41 has 35 and 47 both 6 away; with middle 45 the 47 wins, if both lie in the range.
        const auto key = [&](int n) { return std::make_tuple(std::abs(n - target), std::abs(n - middle)); };
        if (!best || key(note) < key(*best))
            best = note;
    }
    // With no note of the pitch in the range, the first one from `lowest` up is taken, even above
    // `highest`: pitch 2 from 45 gives 45 + (2 - 9 + 12) % 12 = 50.
    return best.value_or(lowest + (pitch - lowest % kOctave + kOctave) % kOctave);
}

// Keeps the bass as near as it can to the previous bass, then builds the spread style's upper note
// on it. The result holds at least the bass, which the right hand's placement relies on when it
// reads left.back().
Voicing placeLeft(const HandTones& hands, const Voicing& previous)
{
    const bool spread = hands.left.size() > 1;
    const int highest = spread ? kHighestSpreadBass : kHighestLeftNote;
    const int target = previous.empty() ? kFirstBass : previous.front();
    const int bass = nearestNote(hands.left.front(), target, kLowestLeftNote, highest, kLeftMiddle);
    Voicing left{bass};
    if (spread) {
        // For bass 41 (pitch 5) and upper pitch 9 the interval is (9 - 5 + 12) % 12 = 4, a third,
        // so the upper note becomes 41 + 4 + 12 = 57.
        const int interval = (hands.left[1] - bass % kOctave + kOctave) % kOctave;
        // A tenth is an octave above the third; a fifth stays a fifth.
        left.push_back(bass + interval + (interval < 5 ? kOctave : 0));
    }
    return left;
}

// One way to place the right hand. The two vectors run in parallel from the lowest note up, so
// tones[k] tells what notes[k] does in the chord.
struct Placed {
    Voicing notes;
    std::vector<VoicedTone> tones; // in the order of the notes
};

double centre(const Voicing& notes)
{
    // The mean of the notes. An empty hand counts as lying at the middle, which avoids a division
    // by zero and costs it nothing in the ranking.
    double sum = 0;
    for (int note : notes)
        sum += note;
    return notes.empty() ? kRightMiddle : sum / static_cast<double>(notes.size());
}

// Needs the notes in ascending order, as the span and the voices are read by position. Fewer than
// two notes fit any shape.
bool hasShape(const Placed& placed, RightShape shape)
{
    const Voicing& n = placed.notes;
    const std::size_t count = n.size();
    if (count < 2)
        return true;
    const int span = n.back() - n.front();
    switch (shape) {
    case RightShape::Close:
        return span < kOctave;
    case RightShape::GuideLowest: {
        const ToneRole lowest = placed.tones.front().role;
        return span < kOctave
            && (lowest == ToneRole::Third || lowest == ToneRole::Suspended || lowest == ToneRole::Seventh
                || lowest == ToneRole::Sixth);
    }
    case RightShape::Drop2: {
        // Raised back an octave, the lowest note lies between the top two, all within an octave.
        const int raised = n.front() + kOctave;
        // Close 60 64 67 71 with its second voice from the top lowered becomes 55 60 64 71.
        // Raised, 55 is 67, between 64 and 71, and 71 - 60 = 11 stays within the octave.
        return count >= 3 && raised > n[count - 2] && raised < n[count - 1] && n[count - 1] - n[1] < kOctave;
    }
    case RightShape::Open:
        return span <= kWidestOpenHand;
    }
    return true;
}

// Counts semitone clashes between neighbouring notes only, so the notes must be in ascending
// order.
int adjacentSemitones(const Voicing& notes)
{
    int count = 0;
    for (std::size_t k = 1; k < notes.size(); ++k)
        count += notes[k] - notes[k - 1] == 1 ? 1 : 0;
    return count;
}

// The ninths sound as ninths: a #9 above the 3rd, a b9 not a semitone above a root, and every
// ninth more than an octave above the left hand's root.
bool ninthsSoundAsNinths(const Placed& placed, const Voicing& left, int rootPitch)
{
    // The 3rd's note is looked up first, since a #9 may stand before it in the note order.
    std::optional<int> third;
    for (std::size_t k = 0; k < placed.notes.size(); ++k)
        if (placed.tones[k].role == ToneRole::Third)
            third = placed.notes[k];
    for (std::size_t k = 0; k < placed.notes.size(); ++k) {
        const VoicedTone& tone = placed.tones[k];
        if (tone.role != ToneRole::Ninth)
            continue;
        const int note = placed.notes[k];
        if (tone.alteration > 0 && third && note < *third)
            return false;
        for (int other : placed.notes)
            if (other % kOctave == rootPitch && note - other == 1)
                return false;
        // A b9 passes at 13 semitones above the left hand's root and a natural 9th at 14; an
        // octave lower, at 1 or 2, they would sound as seconds.
        for (int low : left)
            if (low % kOctave == rootPitch && note - low <= kOctave)
                return false;
    }
    return true;
}

// Every placement of the tones in the right hand's range above the left hand.
std::vector<Placed> placements(const HandTones& hands, const Voicing& left)
{
    std::vector<Placed> all;
    // Starting one above the left hand's top note keeps the hands from crossing or sharing a key.
    // `left` must not be empty.
    const int lowest = std::max(kLowestRightNote, left.back() + 1);
    Voicing chosen(hands.right.size());
    // Tries each note of tone k in the range and recurses for the next tone, so the count is the
    // product of the tones' choices. The lambda takes itself as `self` because it cannot name
    // itself. No tones give one empty placement; a tone without a note in range gives none at all.
    auto place = [&](auto&& self, std::size_t k) -> void {
        if (k == hands.right.size()) {
            Placed placed;
            std::vector<std::size_t> order(chosen.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            // The tones come in order of need, not of pitch, so notes and tones are sorted
            // together through their indices.
            std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return chosen[a] < chosen[b]; });
            for (std::size_t i : order) {
                placed.notes.push_back(chosen[i]);
                placed.tones.push_back(hands.right[i]);
            }
            all.push_back(std::move(placed));
            return;
        }
        for (int note = lowest; note <= kHighestRightNote; ++note) {
            if (note % kOctave != hands.right[k].pitch)
                continue;
            chosen[k] = note;
            self(self, k + 1);
        }
    };
    place(place, 0);
    return all;
}

// The placements that keep the rules, the band and the rules on semitones and ninths giving way
// in that order where nothing keeps them all.
std::vector<Placed> allowed(const std::vector<Placed>& all, const HandTones& hands, const Voicing& left,
                            int rootPitch)
{
    std::vector<Placed> shaped;
    for (const Placed& placed : all)
        if (hasShape(placed, hands.shape))
            shaped.push_back(placed);
    // Each filter falls back to the list before it when it would leave nothing, so the result is
    // empty only if `all` is. Later filters still apply after a fallback.
    if (shaped.empty())
        shaped = all;

    std::vector<Placed> sounding;
    // One semitone between neighbours is tolerated, a second is not.
    for (const Placed& placed : shaped)
        if (adjacentSemitones(placed.notes) <= 1 && ninthsSoundAsNinths(placed, left, rootPitch))
            sounding.push_back(placed);
    if (sounding.empty())
        sounding = shaped;

    std::vector<Placed> banded;
    for (const Placed& placed : sounding) {
        const double middle = centre(placed.notes);
        if (middle >= kLowestRightCentre && middle <= kHighestRightCentre)
            banded.push_back(placed);
    }
    return banded.empty() ? sounding : banded;
}

// The order of the degrees from the root up: root, 2nd/9th, 3rd, 4th/11th, 5th, 6th/13th, 7th.
int degreeOrder(const VoicedTone& tone)
{
    // The values put the 9th, 11th and 13th after the 7th, so the extensions are stacked on top of
    // the chord. A suspended tone shares the 3rd's place.
    switch (tone.role) {
    case ToneRole::Root: return 0;
    case ToneRole::Third: return 3;
    case ToneRole::Suspended: return 3;
    case ToneRole::Fifth: return 5;
    case ToneRole::Sixth: return 6;
    case ToneRole::Seventh: return 7;
    case ToneRole::Ninth: return 9;
    case ToneRole::Eleventh: return 11;
    case ToneRole::Thirteenth: return 13;
    }
    return 0;
}

// Stacks the tones upwards by degree and picks, out of four octaves, the position with the least
// total movement from `previous`. On a tie the lower stack stays. No tones give an empty result.
Voicing stackedRight(const HandTones& hands, const Voicing& left, const Voicing& previous)
{
    std::vector<VoicedTone> tones = hands.right;
    std::stable_sort(tones.begin(), tones.end(),
                     [](const VoicedTone& a, const VoicedTone& b) { return degreeOrder(a) < degreeOrder(b); });
    // Above the left hand, in the right hand's range from below; its top may lie higher, as the
    // stack is a measure, not a voicing to play.
    const int lowest = std::max(kLowestRightNote, left.back() + 1);
    Voicing best;
    for (int start = lowest; start < lowest + kOctave; ++start) {
        if (tones.empty() || start % kOctave != tones.front().pitch)
            continue;
        Voicing stack{start};
        // Each tone goes 1 to 12 semitones above the last: from 64 (pitch 4) to pitch 10 the step
        // is (10 - 4 + 12 - 1) % 12 + 1 = 7 - 1 = 6, giving 70.
        for (std::size_t k = 1; k < tones.size(); ++k)
            stack.push_back(stack.back() + (tones[k].pitch - stack.back() % kOctave + kOctave - 1) % kOctave + 1);
        for (int octave = 0; octave < 4; ++octave) {
            if (best.empty() || totalMovement(previous, stack) < totalMovement(previous, best))
                best = stack;
            for (int& note : stack)
                note += kOctave;
        }
    }
    return best;
}

Voicing placeRight(const HandTones& hands, const Voicing& left, const Voicing& previous, int rootPitch)
{
    const std::vector<Placed> candidates = allowed(placements(hands, left), hands, left, rootPitch);
    // The largest movement the plain stack would need serves as the yardstick: a candidate moving
    // a voice further than that ranks behind those that do not, among equals in held notes.
    const int furthest = largestMovement(previous, stackedRight(hands, left, previous));
    // Smaller is better.
    auto rank = [&](const Voicing& notes) {
        const double fromMiddle = std::abs(centre(notes) - kRightMiddle);
        const int semitones = adjacentSemitones(notes);
        // Without a previous chord only semitones and closeness to the middle count. The zeros
        // give both returns the same tuple type, which the lambda needs.
        if (previous.empty())
            return std::make_tuple(0, 0, 0, 0, semitones, fromMiddle, notes);
        // Compared from left to right: held notes, negated so that more is better, then the
        // movement measures, semitones and the distance from the middle. The notes themselves come
        // last, so that ties resolve the same way each time.
        return std::make_tuple(-heldNotes(previous, notes), largestMovement(previous, notes) > furthest ? 1 : 0,
                               voiceMovement(previous, notes), largestVoiceStep(previous, notes), semitones,
                               fromMiddle, notes);
    };
    const Placed* best = nullptr;
    for (const Placed& placed : candidates)
        if (best == nullptr || rank(placed.notes) < rank(best->notes))
            best = &placed;
    return best == nullptr ? Voicing{} : best->notes;
}

HandVoicing rootStyle(const SymbolChord& chord)
{
    // The lowest sounding key goes to the left hand and the rest to the right. A chord with no
    // keys set must return early, as front() needs a note.
    Voicing notes = rootPositionVoicing(chord);
    if (notes.empty())
        return {};
    return {{notes.front()}, Voicing(notes.begin() + 1, notes.end())};
}

} // namespace

Voicing HandVoicing::notes() const
{
    Voicing both = left;
    both.insert(both.end(), right.begin(), right.end());
    std::sort(both.begin(), both.end());
    return both;
}

// Keys are scanned from the lowest up, so the notes come out ascending, which rootStyle() relies
// on to find the bass.
Voicing rootPositionVoicing(const SymbolChord& chord)
{
    Voicing notes;
    for (int key = 0; key < kKeyCount; ++key)
        if (chord.keys[at(key)])
            notes.push_back(kLowestPictureNote + key);
    return notes;
}

// Gives one voicing per chord, in the same order, rests included as empty ones. Each chord is led
// from the voicing chosen just before it, so the result depends on the order and no earlier choice
// is revisited.
std::vector<HandVoicing> voiceHands(const std::vector<SymbolChord>& chords, VoicingStyle style)
{
    std::vector<HandVoicing> voicings;
    voicings.reserve(chords.size());
    // The chord the next is led from: the last that sounds, a chord without tones (a rest)
    // leaving the hands where they were.
    std::optional<std::size_t> sounding;
    for (const SymbolChord& chord : chords) {
        if (chord.toneCount == 0) {
            voicings.emplace_back();
            continue;
        }
        // The root style reads the chord's keys directly and is not led from the chord before.
        if (style == VoicingStyle::Root) {
            voicings.push_back(rootStyle(chord));
            continue;
        }
        const HandVoicing none;
        const HandVoicing& before = sounding ? voicings[*sounding] : none;
        const ChordContent content = chordContent(chord);
        const HandTones hands = handTones(content, style);
        HandVoicing voicing;
        // The left hand must be placed first, as the right hand's lowest note and the rule on
        // ninths depend on it.
        voicing.left = placeLeft(hands, before.left);
        voicing.right = placeRight(hands, voicing.left, before.right, content.rootPitch);
        // Taken before the push, the size is the index this voicing is about to get.
        sounding = voicings.size();
        voicings.push_back(std::move(voicing));
    }
    return voicings;
}

// Gives the stack that placeRight() measures its candidates against. Outside the root style, which
// ignores `left` and `previous`, `left` must hold at least one note.
Voicing rootPositionRight(const SymbolChord& chord, VoicingStyle style, const Voicing& left, const Voicing& previous)
{
    if (style == VoicingStyle::Root)
        return rootStyle(chord).right;
    return stackedRight(handTones(chordContent(chord), style), left, previous);
}

HandVoicing voiceHands(const SymbolChord& chord, VoicingStyle style)
{
    // A list of one yields exactly one voicing, so front() is valid even for a chord without
    // tones.
    return voiceHands(std::vector<SymbolChord>{chord}, style).front();
}

} // namespace tonvista::chords
