// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/seqdevice/seqdevicecontrol.h"

namespace tonvista::midigen::testing {

/// The control functions of the sequencer-device model (tests/support/seqdevice), when it is
/// preloaded and answers for /dev/snd/seq; found at run time, so the same tests run against the
/// kernel's sequencer (TONVISTA_SEQDEVICE=kernel) without it.
struct SeqDeviceModel {
    decltype(&tonvista_seqdevice_next_record) nextRecord;
    decltype(&tonvista_seqdevice_add_synth_port) addSynthPort;
    decltype(&tonvista_seqdevice_remove_synth_port) removeSynthPort;
    decltype(&tonvista_seqdevice_keyboard_note) keyboardNote;
    decltype(&tonvista_seqdevice_keyboard_control) keyboardControl;
    decltype(&tonvista_seqdevice_keyboard_unplug) keyboardUnplug;
    decltype(&tonvista_seqdevice_keyboard_plug) keyboardPlug;
    decltype(&tonvista_seqdevice_set_speed) setSpeed;
    decltype(&tonvista_seqdevice_set_output_pool) setOutputPool;
    decltype(&tonvista_seqdevice_set_input_pool) setInputPool;
};

/// The model's synth client, whose port 0 records what it hears while subscribed to, and keyboards.
inline constexpr int kModelSynthClient = 24;
inline constexpr int kModelKeyboardClient = 20; // and 21 for the second
inline constexpr int kModelThroughClient = 14;

/// The model, or null where the tests run against the kernel.
[[nodiscard]] const SeqDeviceModel* seqDeviceModel();

} // namespace tonvista::midigen::testing
