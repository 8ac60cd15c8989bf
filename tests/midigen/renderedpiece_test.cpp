// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/renderer/renderedpiece.h"

#include "midigen/core/parser/playnoterecords.h"
#include "midigen/core/parser/playstringparser.h"
#include "midigen/core/renderer/streamrenderer.h"
#include "noteevents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tonvista::midigen {
namespace {

// pbDuration keeps its default, so the tests that expect a bend need that default to leave room
// for a ramp after a delay of 20. With a non-zero bend set here, the chord flag decides whether a
// play string bends.
MidiGenProperties bending(TMGChannel channel = mgCh01, TMGInstrument instrument = mgAcousticGrandPiano)
{
    MidiGenProperties properties;
    properties.pitchBend = 60;
    properties.pbDelay = 20;
    properties.channel = channel;
    properties.instrument = instrument;
    return properties;
}

// Copies into a vector, which EXPECT_EQ can compare element by element and print on a mismatch.
std::vector<std::uint8_t> bytes(const StreamBuffer& buffer) { return {buffer.bytes().begin(), buffer.bytes().end()}; }

bool bends(const StreamBuffer& buffer)
{
    const std::vector<StreamEvent> events = buffer.events();
    return std::ranges::any_of(events, [](const StreamEvent& event) { return event.command() == kPitchBendStatus; });
}

TEST(RenderedPiece, APlayStringIsParsedOnItsChannelAndRenderedWithItsChordFlag)
{
    // chord is the expected flag: in these cases false where the text has a semicolon, true where
    // commas alone part the items.
    struct Case {
        std::string text;
        MidiGenProperties properties;
        bool chord;
    } const cases[] = {
        {"C4,E4,G4", bending(), true},
        {"C4,20;E4,40;G4", bending(), false},
        {"I24,C4,E4", bending(mgCh03), true},
        {"C4,N60;100", bending(mgCh10), false},
        {"C4,D4", bending(mgCh02, mgHiBongo), true},
        {"b-3,d+4;200", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("play string \"" + c.text + "\"");
        const RenderedPiece piece = renderPlayString(c.text, c.properties);
        // Parsing the same text separately gives the expected records, so the test pins how
        // parsing and rendering are joined, not what the parser makes of a string.
        const ParseResult parsed = ParsePlayString(c.text, c.properties, c.properties.channel);
        EXPECT_EQ(piece.events, parsed.events);
        EXPECT_EQ(piece.chord, c.chord);
        StreamBuffer stream;
        // Renders with the expected flag rather than piece.chord, so a piece rendered with the
        // wrong permission to bend differs in its bytes too.
        RenderEvents(stream, c.properties, c.chord, parsed.events);
        EXPECT_EQ(bytes(piece.stream), bytes(stream));
        EXPECT_EQ(bends(piece.stream), c.chord && c.properties.pitchBend != 0);
    }
}

TEST(RenderedPiece, AStringWithoutEventsRendersNothing)
{
    // The flag follows the text even when nothing is rendered: ",,," gives true, the empty string
    // false.
    struct Case {
        std::string text;
        TMGChannel channel;
        bool chord;
    } const cases[] = {
        {"", mgCh01, false},
        {"XYZ", mgCh01, true},
        {",,,", mgCh01, true},
        {"20;XYZ", mgCh01, false},
        // Instrument items make no program change on the percussion channel.
        {"I24,I130", mgCh10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("play string \"" + c.text + "\"");
        const RenderedPiece piece = renderPlayString(c.text, bending(c.channel));
        EXPECT_TRUE(piece.events.empty());
        // RenderEvents writes its 15 set-up events even for an empty list of records, so an
        // eventless piece must not carry its output.
        EXPECT_TRUE(piece.stream.empty()) << "not even the set-up block";
        EXPECT_EQ(piece.chord, c.chord);
    }
}

TEST(RenderedPiece, ANoteIsLimitedToAKeyAndAllowedTheBend)
{
    // key is the note limited to 0 to 127: -5 becomes 0 and 131 becomes 127.
    struct Case {
        std::int32_t note;
        std::int32_t key;
        MidiGenProperties properties;
    } const cases[] = {
        {60, 60, bending()},
        {-5, 0, bending()},
        {131, 127, bending(mgCh05)},
        {36, 36, bending(mgCh10)},
        {60, 60, bending(mgCh01, mgHiBongo)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("note " + std::to_string(c.note));
        const RenderedPiece piece = renderPlayNote(c.note, c.properties);
        EXPECT_EQ(piece.events, playNoteRecords(c.key, c.properties, c.properties.channel));
        // A single note counts as a chord, which lets it bend, on the percussion channel and with
        // a percussion instrument as well.
        EXPECT_TRUE(piece.chord);
        StreamBuffer stream;
        RenderEvents(stream, c.properties, true, piece.events);
        EXPECT_EQ(bytes(piece.stream), bytes(stream));
        EXPECT_TRUE(bends(piece.stream));
    }
}

} // namespace
} // namespace tonvista::midigen
