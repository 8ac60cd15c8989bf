// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/startup.h"
#include "midigen/stream/default/devicemidisystem.h"

int main(int argc, char** argv)
{
    const tonvista::midigen::ScopedMidiSystem midi(tonvista::midigen::defaultMidiSystem());
    return tonvista::app::runTonvista(argc, argv);
}
