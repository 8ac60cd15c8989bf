// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/parser/playnoterecords.h"

#include "midigen/core/properties/tmgchannel.h"
#include "midigen/core/properties/tmginstrument.h"

namespace tonvista::midigen {

// Builds the events of a single note, choosing the channel first because the program change and
// both note events share it. The program change is pushed ahead of the note on at the same time 0,
// so the instrument is set before the note sounds.
std::vector<NoteEvent> playNoteRecords(std::int32_t noteNumber, const MidiGenProperties& properties,
                                       std::uint8_t currentChannel)
{
    std::vector<NoteEvent> records;
    records.reserve(3);
    std::uint8_t channel = kPercussionChannel;
    if (currentChannel != kPercussionChannel) {
        channel = properties.instrument >= kFirstPercussionInstrument ? kPercussionChannel
                                                                      : currentChannel;
        records.push_back({0, kProgramChangeKind, static_cast<std::int16_t>(properties.instrument), channel});
    }
    // Instrument 130 requested on channel 0 sounds as value 130 on channel 9. A request already on
    // the percussion channel keeps its note number.
    const bool percussionSound = currentChannel != kPercussionChannel && channel == kPercussionChannel;
    // An instrument 0..174 or a note 0..127.
    const auto value = static_cast<std::int16_t>(percussionSound ? std::int32_t{properties.instrument} : noteNumber);
    records.push_back({0, kNoteOnKind, value, channel});
    records.push_back({std::int64_t{properties.duration}, kNoteOffKind, value, channel});
    return records;
}

} // namespace tonvista::midigen
