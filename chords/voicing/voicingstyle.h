// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tonvista::chords {

/// How a pianist's two hands share a chord, named as jazz and pop piano methods name them.
enum class VoicingStyle {
    Close,    ///< the bass; 3 or 4 chord tones in close position above it
    Drop2,    ///< the bass; a close four-note voicing with its second voice from the top an octave lower
    Shell,    ///< the root; the 3rd and the 7th
    Rootless, ///< the root; the jazz A and B voicings, 3-5-7-9 and 7-9-3-5 (13 for 5 on dominants)
    Triads,   ///< the bass; the chord's triad, in whichever inversion lies nearest
    Spread,   ///< the bass and the tenth above it; the other tones open above
    Root,     ///< the chord as the main window lights it: close position from its bass, C4 to C6
};

inline constexpr std::array<VoicingStyle, 7> kVoicingStyles{
    VoicingStyle::Close, VoicingStyle::Drop2,  VoicingStyle::Shell, VoicingStyle::Rootless,
    VoicingStyle::Triads, VoicingStyle::Spread, VoicingStyle::Root};

/// The style's name on the command line and in files: "close", "drop2", ...
[[nodiscard]] std::string_view voicingStyleName(VoicingStyle style);
/// The style of that name, if any.
[[nodiscard]] std::optional<VoicingStyle> voicingStyleNamed(std::string_view name);

} // namespace tonvista::chords
