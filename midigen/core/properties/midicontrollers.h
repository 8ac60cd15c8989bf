// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tonvista::midigen {

/// MIDI channels per port.
inline constexpr std::uint32_t kChannelCount = 16;

/// Status bytes (high nibble) of the channel messages.
inline constexpr std::uint8_t kNoteOffStatus = 0x80;
inline constexpr std::uint8_t kNoteOnStatus = 0x90;
inline constexpr std::uint8_t kKeyPressureStatus = 0xA0;
inline constexpr std::uint8_t kControlChangeStatus = 0xB0;
inline constexpr std::uint8_t kProgramChangeStatus = 0xC0;
inline constexpr std::uint8_t kChannelPressureStatus = 0xD0;
inline constexpr std::uint8_t kPitchBendStatus = 0xE0;

/// Controller numbers of the renderer's set-up block.
inline constexpr std::uint8_t kModulationWheel = 1;
inline constexpr std::uint8_t kDataEntry = 6;
inline constexpr std::uint8_t kChannelVolume = 7;
inline constexpr std::uint8_t kPan = 10;
inline constexpr std::uint8_t kReverbSend = 91;
inline constexpr std::uint8_t kChorusSend = 93;
inline constexpr std::uint8_t kRpnLsb = 100;
inline constexpr std::uint8_t kRpnMsb = 101;

/// Controller numbers the devices send themselves.
inline constexpr std::uint8_t kSustainPedal = 64;
inline constexpr std::uint8_t kAllSoundOff = 120;
inline constexpr std::uint8_t kResetAllControllers = 121;
inline constexpr std::uint8_t kAllNotesOff = 123;

/// A control change as a short message word: status | controller << 8 | value << 16.
[[nodiscard]] constexpr std::uint32_t controlChange(std::uint32_t channel, std::uint8_t controller,
                                                    std::uint8_t value)
{
    return (kControlChangeStatus | (channel & 0x0FU)) | static_cast<std::uint32_t>(controller) << 8
        | static_cast<std::uint32_t>(value) << 16;
}

} // namespace tonvista::midigen
