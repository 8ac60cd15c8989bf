// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/core/properties/limitedproperty.h"

#include "midigen/core/properties/limitvalue.h"

namespace tonvista::midigen {

// Ties each limited property to its range and to its field, so that a value is brought into range
// before it is stored. writeLimited takes the bounds from valueRange, passes the value through
// limitValue and then selects the field in a second switch. Neither switch has a default, so a new
// property needs a case in both.
ValueRange valueRange(LimitedProperty property)
{
    switch (property) {
    case LimitedProperty::Volume: return kVolumeRange;
    case LimitedProperty::Pan: return kPanRange;
    case LimitedProperty::Reverb: return kReverbRange;
    case LimitedProperty::Chorus: return kChorusRange;
    case LimitedProperty::Modulation: return kModulationRange;
    case LimitedProperty::PitchBend: return kPitchBendRange;
    case LimitedProperty::PBDelay: return kPBDelayRange;
    case LimitedProperty::PBDuration: return kPBDurationRange;
    case LimitedProperty::Note: return kNoteRange;
    case LimitedProperty::Octave: return kOctaveRange;
    case LimitedProperty::Instrument: return kInstrumentRange;
    case LimitedProperty::Channel: return kChannelRange;
    }
    // Reached only by a value that is no enumerator: it gets 0..0, and writeLimited then matches
    // no case and stores nothing.
    return {};
}

void writeLimited(MidiGenProperties& p, LimitedProperty property, std::int32_t value)
{
    const ValueRange range = valueRange(property);
    // Limiting comes before the casts below: Note 14 becomes 11, which is mgB, and Instrument 300
    // becomes 174 instead of wrapping to 44 in eight bits.
    const std::int32_t v = limitValue(range.lowest, range.highest, value);
    switch (property) {
    case LimitedProperty::Volume: p.volume = v; break;
    case LimitedProperty::Pan: p.pan = v; break;
    case LimitedProperty::Reverb: p.reverb = v; break;
    case LimitedProperty::Chorus: p.chorus = v; break;
    case LimitedProperty::Modulation: p.modulation = v; break;
    case LimitedProperty::PitchBend: p.pitchBend = v; break;
    case LimitedProperty::PBDelay: p.pbDelay = v; break;
    case LimitedProperty::PBDuration: p.pbDuration = v; break;
    case LimitedProperty::Note: p.note = static_cast<TMGNote>(v); break;
    case LimitedProperty::Octave: p.octave = v; break;
    case LimitedProperty::Instrument: p.instrument = static_cast<TMGInstrument>(v); break;
    case LimitedProperty::Channel: p.channel = static_cast<TMGChannel>(v); break;
    }
}

} // namespace tonvista::midigen
