// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a buffer of stream events (twelve bytes each, a trailing
// partial event ignored), written as a Standard MIDI File. A strict reader of
// its own must read the file back without error and find exactly the buffer's
// short messages at the ticks their deltas add up to, after the tempo, then
// End of Track at the buffer's last tick; only empty text events may carry
// time besides.

#include "fuzz/fuzzinput.h"
#include "midigen/core/renderer/streamevent.h"
#include "midigen/stream/files/standardmidifile.h"
#include "tests/support/strictmidifilereader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace tonvista::midigen;
using testing::MidiFileEvent;
using tonvista::fuzz::ByteReader;
using tonvista::fuzz::require;

constexpr std::uint8_t kTextMeta = 0x01;
constexpr std::uint8_t kEndOfTrackMeta = 0x2F;
constexpr std::uint8_t kTempoMeta = 0x51;

// Walks the file's events past the empty text events that carry long deltas.
class HeardEvents {
public:
    explicit HeardEvents(const std::vector<MidiFileEvent>& events) : m_events(events) {}

    const MidiFileEvent& next()
    {
        while (m_at < m_events.size() && m_events[m_at].isMeta(kTextMeta)) {
            require(m_events[m_at].data.empty(), "text events are empty");
            ++m_at;
        }
        require(m_at < m_events.size(), "no event is missing");
        return m_events[m_at++];
    }

private:
    const std::vector<MidiFileEvent>& m_events;
    std::size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> buffer(data, size);
    const std::vector<std::uint8_t> file = standardMidiFile(buffer);
    const testing::MidiFileReading reading = testing::readStrictMidiFile(file);
    if (!reading.file)
        std::fprintf(stderr, "%s\n", reading.error.c_str());
    require(reading.file.has_value(), "the file reads without error");
    require(reading.file->format == 0 && reading.file->tracks.size() == 1, "format 0 with one track");
    require(reading.file->division == kStreamTimeDivision, "50 ticks per quarter note");

    HeardEvents heard(reading.file->tracks.front());
    const MidiFileEvent& tempo = heard.next();
    require(tempo.tick == 0 && tempo.isMeta(kTempoMeta) && tempo.data.size() == 3 && tempo.data[0] == 0x07
                && tempo.data[1] == 0xA1 && tempo.data[2] == 0x20,
            "500,000 us per quarter note first");
    ByteReader events(buffer);
    std::uint64_t tick = 0;
    while (events.available() >= 12) {
        tick += *events.word();
        static_cast<void>(events.word()); // stream id
        const std::uint32_t word = *events.word();
        const auto status = static_cast<std::uint8_t>(word);
        // A short message (event type 0, whatever the flag bits) with a channel status byte.
        if (((word >> 24) & 0x3F) != 0 || status < 0x80 || status >= 0xF0)
            continue;
        const MidiFileEvent& message = heard.next();
        const bool oneByte = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
        require(message.tick == tick && message.status == status, "each message at its tick");
        require(message.data.size() == (oneByte ? 1U : 2U) && message.data[0] == ((word >> 8) & 0x7F)
                    && (oneByte || message.data[1] == ((word >> 16) & 0x7F)),
                "each message with its data bytes");
    }
    const MidiFileEvent& end = heard.next();
    require(end.tick == tick && end.isMeta(kEndOfTrackMeta), "End of Track at the last tick");
    return 0;
}
