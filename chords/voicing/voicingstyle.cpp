// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/voicing/voicingstyle.h"

namespace tonvista::chords {

namespace {

// Turns styles into names and back through this one table, which is indexed by the enumerator's
// value and so must keep the order of VoicingStyle.
inline constexpr std::array<std::string_view, kVoicingStyles.size()> kNames{
    "close", "drop2", "shell", "rootless", "triads", "spread", "root"};

} // namespace

std::string_view voicingStyleName(VoicingStyle style) { return kNames[static_cast<std::size_t>(style)]; }

std::optional<VoicingStyle> voicingStyleNamed(std::string_view name)
{
    // The comparison is exact, so "Close" with a capital finds nothing.
    for (VoicingStyle style : kVoicingStyles)
        if (voicingStyleName(style) == name)
            return style;
    return std::nullopt;
}

} // namespace tonvista::chords
