// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/finder/chordfinder.h"
#include "chords/theory/chordstate.h"

#include <span>
#include <string>
#include <vector>

namespace tonvista::chords {

/// Indices of the lit keys, ascending.
[[nodiscard]] std::vector<int> litKeyIndices(const LitKeys& litKeys);

/// The keys that MIDI notes (0..127) light on the picture: the octave of the
/// lowest note becomes the picture's first, so the chord shows as it is
/// voiced; a note more than two octaves higher falls back by octaves.
[[nodiscard]] LitKeys keysForNotes(std::span<const int> notes);

/// Every chord of `notes`, best first (findChords): black-key roots with flats
/// or sharps, the tones spelled by harmony or by the classic table, each
/// answer's bass as its own tones spell it.
[[nodiscard]] std::vector<ChordMatch> namedChords(std::span<const int> notes, bool flats, bool byDegree);

/// The keyboard of the finder mode: keys lit by clicks on the picture or by
/// the notes held on a MIDI keyboard, whichever came last, and the chords they
/// make.
class FinderSession {
public:
    void setKeys(const LitKeys& litKeys) { m_litKeys = litKeys; }
    /// Lights key 0..24, or puts it out when it is lit; other numbers do nothing.
    void toggleKey(int key);
    /// The keys become those of the held notes.
    void showNotes(std::span<const int> notes) { m_litKeys = keysForNotes(notes); }

    [[nodiscard]] const LitKeys& litKeys() const { return m_litKeys; }
    [[nodiscard]] bool empty() const;

    /// Every chord of the lit keys (namedChords).
    [[nodiscard]] std::vector<ChordMatch> answers(bool flats, bool byDegree) const;

private:
    LitKeys m_litKeys{};
};

/// The tones field for an answer: its tones from the bass up, each followed
/// by one space, as the inversion buttons show a rotated chord ("E G C ").
[[nodiscard]] std::string answerField(const ChordMatch& match);

/// The tones field when no chord matches: the names of the lit keys from the
/// lowest up, each followed by one space.
[[nodiscard]] std::string keyNamesField(const LitKeys& litKeys, bool flats);

} // namespace tonvista::chords
