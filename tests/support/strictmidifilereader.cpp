// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/strictmidifilereader.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tonvista::midigen::testing {

namespace {

// Reads its bytes front to back: a whole file, or the events of one of its track chunks.
class StrictMidiFileReader {
public:
    explicit StrictMidiFileReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Reads the header, then chunks until the promised number of tracks is found. Every failure
    // goes through fail(), which adds the offset reached.
    MidiFileReading read()
    {
        MidiFile file;
        if (!tag("MThd") || number(4) != 6)
            return fail("no header chunk of 6 bytes");
        file.format = static_cast<std::uint16_t>(number(2));
        const std::uint64_t tracks = number(2);
        file.division = static_cast<std::uint16_t>(number(2));
        // number() gives zeros for missing bytes, so a cut-off header must be caught here, before
        // its values are judged.
        if (!m_error.empty())
            return fail(m_error);
        if (file.format > 2 || tracks == 0 || (file.format == 0 && tracks != 1) || file.division == 0)
            return fail("a bad format, track count or division");
        // Only MTrk chunks count towards the total. If there are too few, the next pass reads
        // beyond the end, which sets m_error and stops the loop.
        while (file.tracks.size() < tracks) {
            const bool isTrack = tag("MTrk");
            const std::uint64_t length = number(4);
            // m_at never exceeds the size, so this subtraction can't wrap, whatever length the
            // chunk claims.
            if (!m_error.empty() || length > m_bytes.size() - m_at)
                return fail("a chunk runs past the end of the file");
            const std::span<const std::uint8_t> chunk = m_bytes.subspan(m_at, static_cast<std::size_t>(length));
            m_at += static_cast<std::size_t>(length);
            if (!isTrack)
                continue; // chunks of other types are skipped, as the format asks
            // A second reader confined to the chunk keeps a bad event from reading into the next
            // one. Its own offset and error are dropped; a failure is reported at the chunk's end.
            std::optional<std::vector<MidiFileEvent>> events = StrictMidiFileReader(chunk).track();
            if (!events)
                return fail("a bad track");
            file.tracks.push_back(std::move(*events));
        }
        if (m_at != m_bytes.size())
            return fail("bytes after the last track");
        return {std::move(file), {}};
    }

private:
    MidiFileReading fail(const std::string& why)
    {
        return {std::nullopt, why + " at byte " + std::to_string(m_at)};
    }

    std::optional<std::uint8_t> byte()
    {
        if (m_at >= m_bytes.size()) {
            m_error = "the data ends early";
            return std::nullopt;
        }
        return m_bytes[m_at++];
    }

    // Big-endian: 00 00 01 E0 gives 480. Missing bytes count as 0 and leave m_error set, so
    // callers must check that before relying on the value.
    std::uint64_t number(int width)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | byte().value_or(0);
        return value;
    }

    bool tag(const char* name)
    {
        bool same = true;
        // byte() stands left of the && so that all four bytes are consumed even after a mismatch;
        // otherwise the length of a skipped chunk would be read from the wrong place.
        for (int i = 0; i < 4; ++i)
            same = byte() == static_cast<std::uint8_t>(name[i]) && same;
        return same && m_error.empty();
    }

    // A variable-length quantity: at most four bytes, seven bits each.
    std::optional<std::uint32_t> quantity()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::optional<std::uint8_t> next = byte();
            if (!next)
                return std::nullopt;
            // The high bit marks that more follows: 81 48 gives 1 * 128 + 72 = 200. A fourth byte
            // with that bit still set fails, which limits values to 0x0FFFFFFF.
            value = value << 7 | (*next & 0x7FU);
            if ((*next & 0x80U) == 0)
                return value;
        }
        return std::nullopt;
    }

    // The next count bytes, in the file.
    std::optional<std::span<const std::uint8_t>> data(std::uint32_t count)
    {
        if (count > m_bytes.size() - m_at)
            return std::nullopt;
        // A view into the bytes, not a copy, so it is valid only as long as they are.
        const std::span<const std::uint8_t> taken = m_bytes.subspan(m_at, count);
        m_at += count;
        return taken;
    }

    // Program change and channel pressure carry one data byte, other channel messages two. Meant
    // for statuses from 0x80 to 0xEF.
    static std::uint32_t channelDataBytes(std::uint8_t status)
    {
        const int kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 1U : 2U;
    }

    // The events of one track chunk, which must end with End of Track and nothing after it.
    std::optional<std::vector<MidiFileEvent>> track()
    {
        std::vector<MidiFileEvent> events;
        // Only an estimate: with running status an event can take as little as two bytes, and the
        // vector then grows.
        events.reserve(m_bytes.size() / 3);
        std::uint64_t tick = 0;
        std::uint8_t running = 0;
        while (m_at < m_bytes.size()) {
            const std::optional<std::uint32_t> delta = quantity();
            const std::optional<std::uint8_t> first = byte();
            if (!delta || !first)
                return std::nullopt;
            // Deltas add up in 64 bits, so each event holds its absolute tick from the start of
            // the track.
            tick += *delta;
            MidiFileEvent event{tick, *first, 0, {}};
            if (event.status < 0x80) {
                if (running == 0)
                    return std::nullopt; // a data byte without a status to run on
                event.status = running;
                // The byte was already data, so it is put back to be read again below. After 90 3C
                // 40, the bytes 00 3C 00 make another 0x90 event with data 3C 00.
                --m_at;
            }
            if (event.status < 0xF0) {
                running = event.status;
                const std::optional<std::span<const std::uint8_t>> values = data(channelDataBytes(event.status));
                if (!values || std::ranges::any_of(*values, [](std::uint8_t value) { return value >= 0x80; }))
                    return std::nullopt;
                event.data = *values;
            } else if (event.status == 0xFF) {
                // Meta and system exclusive events cancel running status, so the next channel
                // event must bring its own.
                running = 0;
                const std::optional<std::uint8_t> type = byte();
                // Each read depends on the one before, so the test of values below also proves
                // that type and length are present.
                const std::optional<std::uint32_t> length = type ? quantity() : std::nullopt;
                const auto values = length ? data(*length) : std::nullopt;
                if (!values || *type >= 0x80)
                    return std::nullopt;
                event.metaType = *type;
                event.data = *values;
                // End of Track has no data, and a tempo is always three bytes.
                if ((*type == 0x2F && *length != 0) || (*type == 0x51 && *length != 3))
                    return std::nullopt;
                if (*type == 0x2F) {
                    events.push_back(event);
                    // Succeeds only if the chunk ends here too; this is the one way out of track()
                    // with events.
                    return m_at == m_bytes.size() ? std::optional(std::move(events)) : std::nullopt;
                }
            } else if (event.status == 0xF0 || event.status == 0xF7) {
                running = 0;
                const std::optional<std::uint32_t> length = quantity();
                const auto values = length ? data(*length) : std::nullopt;
                if (!values)
                    return std::nullopt;
                event.data = *values;
            } else {
                return std::nullopt; // system common and real-time messages have no place in a file
            }
            events.push_back(event);
        }
        return std::nullopt; // no End of Track
    }

    std::span<const std::uint8_t> m_bytes;
    // Offset of the next byte to read, at most the size of m_bytes.
    std::size_t m_at = 0;
    // Set by byte() alone, when it is asked to read beyond the end, and never cleared.
    std::string m_error;
};

} // namespace

// The status, the type for a meta event, and the data, without the delta or length fields of the
// file: a tempo event gives FF 51 and its three bytes.
std::vector<std::uint8_t> MidiFileEvent::bytes() const
{
    std::vector<std::uint8_t> all{status};
    if (status == 0xFF)
        all.push_back(metaType);
    all.insert(all.end(), data.begin(), data.end());
    return all;
}

MidiFileReading readStrictMidiFile(std::span<const std::uint8_t> bytes)
{
    return StrictMidiFileReader(bytes).read();
}

} // namespace tonvista::midigen::testing
