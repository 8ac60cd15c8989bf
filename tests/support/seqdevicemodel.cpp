// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/seqdevicemodel.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace tonvista::midigen::testing {

namespace {

// Asks the dynamic linker for a symbol in the process's global scope, which takes in preloaded
// libraries. A symbol that isn't there gives a null pointer, not a link error.
template <typename Function>
Function find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The environment is checked before any symbol, so "kernel" turns the model off even when its
// library is loaded.
std::optional<SeqDeviceModel> lookUp()
{
    const char* choice = std::getenv("TONVISTA_SEQDEVICE");
    if (choice != nullptr && std::strcmp(choice, "kernel") == 0)
        return std::nullopt;
    SeqDeviceModel model{
        find<decltype(SeqDeviceModel::nextRecord)>("tonvista_seqdevice_next_record"),
        find<decltype(SeqDeviceModel::addSynthPort)>("tonvista_seqdevice_add_synth_port"),
        find<decltype(SeqDeviceModel::removeSynthPort)>("tonvista_seqdevice_remove_synth_port"),
        find<decltype(SeqDeviceModel::keyboardNote)>("tonvista_seqdevice_keyboard_note"),
        find<decltype(SeqDeviceModel::keyboardControl)>("tonvista_seqdevice_keyboard_control"),
        find<decltype(SeqDeviceModel::keyboardUnplug)>("tonvista_seqdevice_keyboard_unplug"),
        find<decltype(SeqDeviceModel::keyboardPlug)>("tonvista_seqdevice_keyboard_plug"),
        find<decltype(SeqDeviceModel::setSpeed)>("tonvista_seqdevice_set_speed"),
        find<decltype(SeqDeviceModel::setOutputPool)>("tonvista_seqdevice_set_output_pool"),
        find<decltype(SeqDeviceModel::setInputPool)>("tonvista_seqdevice_set_input_pool"),
    };
    // This one symbol stands for the whole library: when it is missing the model counts as absent,
    // and the other pointers are not checked.
    if (model.nextRecord == nullptr)
        return std::nullopt;
    return model;
}

} // namespace

const SeqDeviceModel* seqDeviceModel()
{
    // Looked up once, on the first call; later changes to the environment have no effect, and
    // every caller gets the same pointer.
    static const std::optional<SeqDeviceModel> model = lookUp();
    return model ? &*model : nullptr;
}

} // namespace tonvista::midigen::testing
