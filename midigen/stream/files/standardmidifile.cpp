// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/files/standardmidifile.h"

#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/renderer/streamevent.h"

namespace tonvista::midigen {

namespace {

// Converts a stream's events into a Standard MIDI File with a single track. standardMidiFile()
// builds the track in memory, starting with the tempo, and then puts the headers in front, because
// the track header needs the finished length. Times pass through appendDelta(), which splits those
// too long for one variable-length quantity.
constexpr std::uint32_t kLargestDelta = 0x0FFFFFFF; // four bytes of variable-length quantity
constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kTextMeta = 0x01;
constexpr std::uint8_t kEndOfTrackMeta = 0x2F;
constexpr std::uint8_t kTempoMeta = 0x51;

// Writes the lowest width bytes of value, highest first: 6 with width 4 becomes 00 00 00 06.
// Higher bits are dropped.
void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width)
{
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendVariableLength(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    // Seven-bit groups are collected lowest first and written highest first, with the top bit set
    // on all but the last. 200 gives the groups 0x48 and 0x01, written as 0x81 0x48. Zero still
    // yields one byte, and value must not exceed kLargestDelta, or its top bits are lost.
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7FU);
        value >>= 7;
    } while (value != 0 && count < 4);
    while (count > 1)
        bytes.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80U));
    bytes.push_back(groups[0]);
}

// A delta beyond what a variable-length quantity holds is carried by empty text events.
void appendDelta(std::vector<std::uint8_t>& track, std::uint64_t delta)
{
    // A delta of 0x10000000 becomes kLargestDelta, an empty text event, and then a delta of 1 for
    // the real event.
    while (delta > kLargestDelta) {
        appendVariableLength(track, kLargestDelta);
        track.insert(track.end(), {kMetaEvent, kTextMeta, 0});
        delta -= kLargestDelta;
    }
    appendVariableLength(track, static_cast<std::uint32_t>(delta));
}

// The low four bits of status are the channel and play no part. A wrong count here would make a
// reader misread everything that follows.
int dataByteCount(std::uint8_t status)
{
    const auto kind = static_cast<std::uint8_t>(status & 0xF0U);
    return kind == kProgramChangeStatus || kind == kChannelPressureStatus ? 1 : 2;
}

} // namespace

std::vector<std::uint8_t> standardMidiFile(std::span<const std::uint8_t> streamBytes)
{
    std::vector<std::uint8_t> track;
    appendVariableLength(track, 0);
    track.insert(track.end(), {kMetaEvent, kTempoMeta, 3});
    appendBigEndian(track, kStreamTempoMicroseconds, 3);

    std::uint64_t delta = 0;
    for (const StreamEvent& event : decodeStreamEvents(streamBytes)) {
        delta += event.delta;
        // A skipped event's time stays in delta: after a skipped event with delta 10, one with
        // delta 5 is written with 15, so later notes keep their place.
        if (!event.isPlayable())
            continue;
        appendDelta(track, delta);
        delta = 0;
        track.push_back(event.status());
        // Masked because a data byte with its top bit set would be read as a status byte.
        track.push_back(static_cast<std::uint8_t>(event.data1() & 0x7FU));
        if (dataByteCount(event.status()) == 2)
            track.push_back(static_cast<std::uint8_t>(event.data2() & 0x7FU));
    }
    // Time left after the last written event goes before the end of the track, so closing silence
    // is kept.
    appendDelta(track, delta);
    track.insert(track.end(), {kMetaEvent, kEndOfTrackMeta, 0});

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    // The header's length: three fields of two bytes each.
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2); // format 0
    appendBigEndian(file, 1, 2); // one track
    appendBigEndian(file, kStreamTimeDivision, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    appendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

utils::Status writeStandardMidiFile(const QString& path, std::span<const std::uint8_t> streamBytes)
{
    // The whole file is built in memory before saveFile() is called.
    if (const utils::Status saved = utils::saveFile(path, standardMidiFile(streamBytes)); !saved)
        return utils::Failure{utils::writeError(path, saved.reason())};
    return {};
}

} // namespace tonvista::midigen
