// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a play string, parsed and rendered under a few sets of
// properties; the results must always be a well-formed piece and a valid
// MIDI stream. A broken rule aborts, which the fuzzer reports as a crash.

#include "midigen/limitvalue.h"
#include "midigen/playstringparser.h"
#include "midigen/streamrenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using namespace tonvista::midigen;

void require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

struct Request {
    MidiGenProperties properties;
    std::uint8_t currentChannel = 0;
};

// Properties as a writer would store them, chosen by a hash of the input so
// that the fuzzer also meets unusual combinations.
Request hashedRequest(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    const auto pick = [&hash](ValueRange range) {
        const auto span = static_cast<std::uint64_t>(range.highest - range.lowest + 1);
        const auto value = static_cast<std::int32_t>(hash % span) + range.lowest;
        hash = hash / span + (hash << 7);
        return limitValue(range.lowest, range.highest, value);
    };
    Request request;
    MidiGenProperties& p = request.properties;
    p.volume = pick(kVolumeRange);
    p.pan = pick(kPanRange);
    p.reverb = pick(kReverbRange);
    p.chorus = pick(kChorusRange);
    p.modulation = pick(kModulationRange);
    p.pitchBend = pick(kPitchBendRange);
    p.pbDelay = pick(kPBDelayRange);
    p.pbDuration = pick(kPBDurationRange);
    p.octave = pick(kOctaveRange);
    p.instrument = static_cast<TMGInstrument>(pick(kInstrumentRange));
    p.channel = static_cast<TMGChannel>(pick(kChannelRange));
    p.sustain = (hash & 1) != 0;
    p.duration = static_cast<std::uint32_t>(hash >> 16);
    request.currentChannel = p.channel;
    return request;
}

Request fixedRequest(int which)
{
    Request request;
    MidiGenProperties& p = request.properties;
    if (which == 1) {
        // A percussion sound on a melodic channel, the top octave, bending.
        p.instrument = mgHiBongo;
        p.octave = 10;
        p.duration = 0;
        p.pitchBend = 120;
        p.pbDelay = 10;
        p.pbDuration = 90;
    } else if (which == 2) {
        // The percussion channel itself, the lowest octave, the longest notes.
        p.channel = mgCh10;
        p.octave = 0;
        p.duration = 4294967295u;
        p.pitchBend = -120;
    }
    request.currentChannel = p.channel;
    return request;
}

void checkEvents(const ParseResult& result, const Request& request)
{
    const std::uint8_t current = request.currentChannel;
    std::size_t ons = 0;
    std::size_t offs = 0;
    for (std::size_t i = 0; i < result.events.size(); ++i) {
        const NoteEvent& e = result.events[i];
        require(e.time >= 0, "times are never negative");
        require(i == 0 || CompareEvents(result.events[i - 1], e) <= 0, "events are sorted");
        require(e.channel <= 15, "channels are 0..15");
        if (e.kind == kProgramChangeKind) {
            require(current != kPercussionChannel, "no program change on the percussion channel");
            require(e.value >= 0 && e.value <= 174, "instruments are 0..174");
            require(e.channel == (e.value >= 128 ? kPercussionChannel : current),
                    "a program change goes to its instrument's channel");
            continue;
        }
        require(e.kind == kNoteOnKind || e.kind == kNoteOffKind, "only notes besides");
        (e.kind == kNoteOnKind ? ons : offs) += 1;
        const bool percussionSound = e.channel == kPercussionChannel && current != kPercussionChannel;
        require(percussionSound ? e.value >= 128 && e.value <= 174 : e.value >= 0 && e.value <= 127,
                "keys are 0..127, percussion sounds 128..174");
        require(e.channel == current || e.channel == kPercussionChannel, "notes on the request's channels");
    }
    require(ons == offs, "every note on has its note off");
}

void checkStream(const StreamBuffer& buffer, const std::vector<NoteEvent>& events, bool bent)
{
    require(buffer.length() == buffer.count() * kStreamEventSize, "12 bytes per event");
    require(buffer.length() <= kMaxStreamBufferBytes, "the buffer keeps its limit");
    const std::size_t records = 15 + (events.front().kind == kProgramChangeKind ? 0 : 1) + events.size();
    require(bent ? buffer.count() >= std::min(records, kMaxStreamEvents)
                 : buffer.count() == std::min(records, kMaxStreamEvents),
            "every event is rendered up to the limit");
    std::uint64_t elapsed = 0;
    const std::vector<StreamEvent> streamEvents = buffer.events();
    for (std::size_t i = 0; i < streamEvents.size(); ++i) {
        const StreamEvent& event = streamEvents[i];
        elapsed += event.delta;
        require(event.streamId == 0, "stream id 0");
        require((event.word >> 24) == (i == 0 ? kCallbackFlag >> 24 : 0u),
                "the callback flag on the first event only");
        const std::uint8_t type = event.status() & 0xF0;
        require(type == 0xB0 || type == 0xC0 || type == 0x90 || type == 0xE0, "known messages only");
        require(event.data1() <= 127 && event.data2() <= 127, "data bytes are 7 bits");
        require(type != 0xC0 || event.data2() == 0, "a program change has one data byte");
    }
    // Without a bend the deltas add up to the piece's length, each gap cut
    // to the 32 bits of a delta.
    if (!bent && records <= kMaxStreamEvents) {
        std::uint64_t length = 0;
        for (std::size_t i = 1; i < events.size(); ++i)
            length += std::min<std::uint64_t>(
                static_cast<std::uint64_t>(events[i].time - events[i - 1].time), 0xFFFFFFFF);
        length += std::min<std::uint64_t>(static_cast<std::uint64_t>(events.front().time), 0xFFFFFFFF);
        require(elapsed == length, "deltas add up to the time");
    }
}

void run(std::string_view text, const Request& request)
{
    const ParseResult result = ParsePlayString(text, request.properties, request.currentChannel);
    require(result == ParsePlayString(text, request.properties, request.currentChannel),
            "parsing is deterministic");
    checkEvents(result, request);
    if (result.events.empty())
        return;
    for (const bool allowBend : {false, result.chord}) {
        StreamBuffer buffer;
        RenderEvents(buffer, request.properties, allowBend, result.events);
        checkStream(buffer, result.events, allowBend && request.properties.pitchBend != 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int which = 0; which < 3; ++which)
        run(text, fixedRequest(which));
    run(text, hashedRequest(text));
    return 0;
}
