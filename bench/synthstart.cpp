// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the embedded synthesizer as the programs do at start-up and exits once it is ready: the
// program whose run time the start-up benchmark measures.
#include "midigen/stream/default/defaultmidioutputs.h"
#include "utils/reasontext.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    tonvista::midigen::DefaultMidiOutputs system;
    system.startLoading();
    if (!system.probe(-1)) {
        std::fprintf(stderr, "%s\n", qPrintable(tonvista::utils::reasonText(system.availability(-1).reason())));
        return 1;
    }
    return 0;
}
