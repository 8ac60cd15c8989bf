// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the embedded synthesizer as the programs do at start-up and exits once it is ready: the
// program whose run time the start-up benchmark measures.
#include "midigen/stream/default/defaultmidisystem.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    tonvista::midigen::DefaultMidiSystem system;
    system.startLoading();
    if (system.probe(-1) != tonvista::midigen::MidiResult::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(system.unavailableReason(-1)));
        return 1;
    }
    return 0;
}
