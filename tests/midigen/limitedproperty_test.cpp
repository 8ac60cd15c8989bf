// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/properties/limitedproperty.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tonvista::midigen {
namespace {

// Checks each property in the table against its expected range, then writes values around both
// ends and reads them back. Every write starts from fresh properties. Once the default is restored
// the whole object must equal a default one, so a write that touched another field shows up.
TEST(LimitedProperty, StoresTheValueLimitedToItsRangeAndNothingElse)
{
    using P = MidiGenProperties;
    struct Row {
        const char* name;
        LimitedProperty property;
        ValueRange range;
        // Reads the field itself, so the check does not depend on the code under test.
        std::int32_t (*read)(const P&);
    } const rows[] = {
        {"Volume", LimitedProperty::Volume, {0, 100}, [](const P& p) { return p.volume; }},
        {"Pan", LimitedProperty::Pan, {-100, 100}, [](const P& p) { return p.pan; }},
        {"Reverb", LimitedProperty::Reverb, {0, 100}, [](const P& p) { return p.reverb; }},
        {"Chorus", LimitedProperty::Chorus, {0, 100}, [](const P& p) { return p.chorus; }},
        {"Modulation", LimitedProperty::Modulation, {0, 100}, [](const P& p) { return p.modulation; }},
        {"PitchBend", LimitedProperty::PitchBend, {-120, 120}, [](const P& p) { return p.pitchBend; }},
        {"PBDelay", LimitedProperty::PBDelay, {0, 100}, [](const P& p) { return p.pbDelay; }},
        {"PBDuration", LimitedProperty::PBDuration, {0, 100}, [](const P& p) { return p.pbDuration; }},
        {"Note", LimitedProperty::Note, {0, 11}, [](const P& p) { return std::int32_t{p.note}; }},
        {"Octave", LimitedProperty::Octave, {0, 10}, [](const P& p) { return p.octave; }},
        {"Instrument", LimitedProperty::Instrument, {0, 174}, [](const P& p) { return std::int32_t{p.instrument}; }},
        {"Channel", LimitedProperty::Channel, {0, 15}, [](const P& p) { return std::int32_t{p.channel}; }},
    };
    using Limits = std::numeric_limits<std::int32_t>;
    for (const Row& row : rows) {
        const ValueRange range = valueRange(row.property);
        EXPECT_EQ(range.lowest, row.range.lowest) << row.name;
        EXPECT_EQ(range.highest, row.range.highest) << row.name;
        // For Pan, limited to -100 to 100, -101 must store -100, -99 stays, and 101 must store
        // 100. The two extremes of the 32-bit type show that limiting holds far outside the range
        // as well.
        const struct {
            std::int32_t written;
            std::int32_t stored;
        } values[] = {
            {Limits::min(), range.lowest}, {range.lowest - 1, range.lowest}, {range.lowest, range.lowest},
            {range.lowest + 1, range.lowest + 1}, {range.highest, range.highest},
            {range.highest + 1, range.highest}, {Limits::max(), range.highest},
        };
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(value.written));
            P properties;
            writeLimited(properties, row.property, value.written);
            EXPECT_EQ(row.read(properties), value.stored);
            // Put back the default, and every other property must have kept its own.
            writeLimited(properties, row.property, row.read(P{}));
            // This also needs each default to lie within its range, since writeLimited would
            // otherwise change it on the way back.
            EXPECT_EQ(properties, P{});
        }
    }
}

} // namespace
} // namespace tonvista::midigen
