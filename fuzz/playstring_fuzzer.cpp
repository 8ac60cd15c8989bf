// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a play string, parsed and rendered as a play request does,
// under a few fixed sets of properties and under properties taken from the
// input itself, written through the component's writers; the results must always be a well-formed piece
// and a valid MIDI stream. A broken rule aborts, which the fuzzer reports as
// a crash.
//
// Input: PLAYSTRING, or PLAYSTRING NUL PROPERTIES. The whole input (NULs
// included) is parsed under the fixed properties; the text before the last
// NUL is also parsed under PROPERTIES, which are written through the
// component's writers in this order, each while bytes are left:
//   Volume Pan Reverb Chorus Modulation PitchBend PBDelay PBDuration Octave
//   Instrument Channel  one byte each (see limitedValue)
//   Sustain             one byte, non-zero is on
//   Duration            four bytes, little-endian

#include "fuzz/fuzzinput.h"
#include "midigen/core/properties/limitvalue.h"
#include "midigen/core/properties/midicontrollers.h"
#include "midigen/core/parser/playstringparser.h"
#include "midigen/core/renderer/queuedbuffers.h"
#include "midigen/core/renderer/renderedpiece.h"
#include "midigen/core/renderer/streamrenderer.h"
#include "midigen/tmidigen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace {

using namespace tonvista::midigen;
using tonvista::fuzz::ByteReader;
using tonvista::fuzz::require;

struct LimitedProperty {
    ValueRange range;
    void (TMidiGen::*write)(std::int32_t);
    std::int32_t (*read)(const TMidiGen&);
};

const std::array kLimitedProperties{
    LimitedProperty{kVolumeRange, &TMidiGen::setVolume, [](const TMidiGen& m) { return m.Volume(); }},
    LimitedProperty{kPanRange, &TMidiGen::setPan, [](const TMidiGen& m) { return m.Pan(); }},
    LimitedProperty{kReverbRange, &TMidiGen::setReverb, [](const TMidiGen& m) { return m.Reverb(); }},
    LimitedProperty{kChorusRange, &TMidiGen::setChorus, [](const TMidiGen& m) { return m.Chorus(); }},
    LimitedProperty{kModulationRange, &TMidiGen::setModulation, [](const TMidiGen& m) { return m.Modulation(); }},
    LimitedProperty{kPitchBendRange, &TMidiGen::setPitchBend, [](const TMidiGen& m) { return m.PitchBend(); }},
    LimitedProperty{kPBDelayRange, &TMidiGen::setPBDelay, [](const TMidiGen& m) { return m.PBDelay(); }},
    LimitedProperty{kPBDurationRange, &TMidiGen::setPBDuration, [](const TMidiGen& m) { return m.PBDuration(); }},
    LimitedProperty{kOctaveRange, &TMidiGen::setOctave, [](const TMidiGen& m) { return m.Octave(); }},
    LimitedProperty{kInstrumentRange, &TMidiGen::setInstrument,
                    [](const TMidiGen& m) { return std::int32_t{m.Instrument()}; }},
    LimitedProperty{kChannelRange, &TMidiGen::setChannel, [](const TMidiGen& m) { return std::int32_t{m.Channel()}; }},
};

// One byte gives a value for a writer: 0..250 walk the range from five below
// its lowest value to past its highest (the widest range has 241 values), the
// rest are the extremes of a 32-bit value, or four more bytes taken as one.
std::int32_t limitedValue(std::uint8_t code, ValueRange range, ByteReader& input)
{
    using Limits = std::numeric_limits<std::int32_t>;
    switch (code) {
    case 251: return Limits::min();
    case 252: return Limits::max();
    case 253: return -1;
    case 254: return 0;
    case 255: return static_cast<std::int32_t>(input.word().value_or(0));
    default: return range.lowest - 5 + code;
    }
}

// Writes the properties the input gives; the writers must have stored the
// nearest value of each range.
void writeProperties(TMidiGen& midiGen, ByteReader input)
{
    for (const LimitedProperty& property : kLimitedProperties) {
        const auto code = input.byte();
        if (!code)
            return;
        const std::int32_t value = limitedValue(*code, property.range, input);
        (midiGen.*property.write)(value);
        require(property.read(midiGen) == limitValue(property.range.lowest, property.range.highest, value),
                "a writer stores the value limited to its range");
    }
    if (const auto sustain = input.byte())
        midiGen.setSustain(*sustain != 0);
    if (const auto duration = input.word())
        midiGen.setDuration(*duration);
}

void writeFixedProperties(TMidiGen& midiGen, int which)
{
    if (which == 1) {
        // A percussion sound on a melodic channel, the top octave, bending.
        midiGen.setInstrument(mgHiBongo);
        midiGen.setOctave(10);
        midiGen.setDuration(0);
        midiGen.setPitchBend(120);
        midiGen.setPBDelay(10);
        midiGen.setPBDuration(90);
    } else if (which == 2) {
        // The percussion channel itself, the lowest octave, the longest notes.
        midiGen.setChannel(mgCh10);
        midiGen.setOctave(0);
        midiGen.setDuration(4294967295u);
        midiGen.setPitchBend(-120);
    }
}

void checkEvents(const std::vector<NoteEvent>& events, std::uint8_t current)
{
    std::size_t ons = 0;
    std::size_t offs = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const NoteEvent& e = events[i];
        require(e.time >= 0, "times are never negative");
        require(i == 0 || CompareEvents(events[i - 1], e) <= 0, "events are sorted");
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

// The set-up block holds the stored properties, scaled to 7-bit values.
void checkSetUpBlock(const std::vector<StreamEvent>& events, const MidiGenProperties& p)
{
    const std::uint8_t request = p.channel;
    const auto controller = [&events](std::size_t index, std::uint8_t channel, std::uint8_t number,
                                      std::int64_t value) {
        require(value >= 0 && value <= 127, "set-up values are 7 bits");
        require((events[index].word & 0x00FFFFFF)
                    == controlChange(channel, number, static_cast<std::uint8_t>(value)),
                "the set-up block holds the scaled properties");
    };
    const std::int64_t pan = 64 + std::int64_t{p.pan} * 63 / 100;
    controller(7, request, kPan, pan);
    controller(8, kPercussionChannel, kPan, pan);
    controller(9, request, kModulationWheel, std::int64_t{p.modulation} * 127 / 100);
    controller(10, request, kChannelVolume, std::int64_t{p.volume} * 127 / 100);
    controller(11, kPercussionChannel, kChannelVolume, std::int64_t{p.volume} * 127 / 100);
    controller(12, request, kSustainPedal, p.sustain ? 127 : 0);
    controller(13, request, kReverbSend, std::int64_t{p.reverb} * 127 / 100);
    controller(14, request, kChorusSend, std::int64_t{p.chorus} * 127 / 100);
}

void checkStream(const StreamBuffer& buffer, const MidiGenProperties& properties,
                 const std::vector<NoteEvent>& events, bool bent)
{
    require(buffer.length() == buffer.count() * kStreamEventSize, "12 bytes per event");
    require(buffer.length() <= kMaxStreamBufferBytes, "the buffer keeps its limit");
    const std::size_t records = 15 + (events.front().kind == kProgramChangeKind ? 0 : 1) + events.size();
    require(bent ? buffer.count() >= std::min(records, kMaxStreamEvents)
                 : buffer.count() == std::min(records, kMaxStreamEvents),
            "every event is rendered up to the limit");
    std::uint64_t elapsed = 0;
    const std::vector<StreamEvent> streamEvents = buffer.events();
    checkSetUpBlock(streamEvents, properties);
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

// The whole piece begins with what one live request plays, which says whether it left anything out,
// and the buffers a stream queues of it hold it all, in order, each within one request's limit.
void checkWholePiece(std::string_view text, const MidiGenProperties& properties, const StreamBuffer& live)
{
    const RenderedPiece whole = renderPlayString(text, properties, StreamLimit::WholePiece);
    const auto bytes = whole.stream.bytes();
    require(!whole.stream.droppedEvents(), "a whole piece leaves nothing out");
    require(bytes.size() >= live.length() && std::ranges::equal(bytes.first(live.length()), live.bytes()),
            "one request's buffer is the beginning of the whole piece");
    require(live.droppedEvents() == (whole.stream.count() > live.count()),
            "one request's buffer says when it holds less than the piece");
    std::size_t joined = 0;
    for (const std::span<const std::uint8_t> buffer : queuedBuffers(bytes)) {
        require(!buffer.empty() && buffer.size() <= kMaxStreamBufferBytes, "each queued buffer fits one request");
        require(buffer.data() == bytes.data() + joined, "the queued buffers follow each other");
        joined += buffer.size();
    }
    require(joined == bytes.size(), "the queued buffers hold the whole piece");
}

// What PlayString renders of the text under the component's properties;
// the same text is also rendered without the bend, and once more when
// `twice` asks.
void play(std::string_view text, const TMidiGen& midiGen, bool twice)
{
    const MidiGenProperties& properties = midiGen.properties();
    const RenderedPiece piece = renderPlayString(text, properties);
    if (twice) {
        const RenderedPiece again = renderPlayString(text, properties);
        require(piece.chord == again.chord && piece.events == again.events
                    && std::ranges::equal(piece.stream.bytes(), again.stream.bytes()),
                "parsing and rendering are deterministic");
    }
    checkEvents(piece.events, properties.channel);
    if (piece.events.empty()) {
        require(piece.stream.empty(), "a piece without events renders nothing");
        return;
    }
    checkStream(piece.stream, properties, piece.events, piece.chord && properties.pitchBend != 0);
    checkWholePiece(text, properties, piece.stream);
    StreamBuffer unbent;
    RenderEvents(unbent, properties, false, piece.events);
    checkStream(unbent, properties, piece.events, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    const std::string_view whole = tonvista::fuzz::asText(data, size);
    for (int which = 0; which < 3; ++which) {
        TMidiGen midiGen;
        writeFixedProperties(midiGen, which);
        play(whole, midiGen, which == 0);
    }
    const std::size_t nul = whole.rfind('\0');
    if (nul == std::string_view::npos)
        return 0;
    TMidiGen midiGen;
    writeProperties(midiGen, ByteReader(input.subspan(nul + 1)));
    play(whole.substr(0, nul), midiGen, true);
    return 0;
}
