// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/tmgchannel.h"
#include "midigen/core/properties/tmginstrument.h"
#include "midigen/core/properties/tmgnote.h"

#include <cstdint>

namespace tonvista::midigen {

/// Lowest and highest value a limited property stores.
struct ValueRange {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};

inline constexpr ValueRange kVolumeRange{0, 100};
inline constexpr ValueRange kPanRange{-100, 100};
inline constexpr ValueRange kReverbRange{0, 100};
inline constexpr ValueRange kChorusRange{0, 100};
inline constexpr ValueRange kModulationRange{0, 100};
inline constexpr ValueRange kPitchBendRange{-120, 120};
inline constexpr ValueRange kPBDelayRange{0, 100};
inline constexpr ValueRange kPBDurationRange{0, 100};
inline constexpr ValueRange kNoteRange{mgC, mgB};
inline constexpr ValueRange kOctaveRange{0, 10};
inline constexpr ValueRange kInstrumentRange{mgAcousticGrandPiano, mgOpenTriangle};
inline constexpr ValueRange kChannelRange{mgCh01, mgCh16};
/// The range of a MIDI note number that PlayNote sounds.
inline constexpr ValueRange kNoteNumberRange{0, 127};

/// The tone generator's sound settings, as the component's properties hold
/// them; a default-constructed value holds the properties' defaults. The
/// parser and the renderer read them; only the component's writers limit them.
struct MidiGenProperties {
    std::int32_t volume = 100;
    std::int32_t pan = 0;
    std::int32_t reverb = 0;
    std::int32_t chorus = 0;
    bool sustain = false;
    std::int32_t modulation = 0;
    /// Bend of the first note off, in tenths of a semitone; 0 for none.
    std::int32_t pitchBend = 0;
    /// Percent of the note's time before the bend begins.
    std::int32_t pbDelay = 0;
    /// Percent of the rest of the note's time over which the bend runs.
    std::int32_t pbDuration = 100;
    /// Note length in ticks of 10 ms.
    std::uint32_t duration = 50;
    TMGNote note = mgC;
    std::int32_t octave = 4;
    TMGInstrument instrument = mgAcousticGrandPiano;
    TMGChannel channel = mgCh01;
    /// Passes of a piece; 0 repeats it without end.
    std::uint32_t loops = 1;

    friend bool operator==(const MidiGenProperties&, const MidiGenProperties&) = default;
};

} // namespace tonvista::midigen
