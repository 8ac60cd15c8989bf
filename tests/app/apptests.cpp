// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/apptests.h"

#include "app/startup/tonvistaapplication.h"
#include "tests/support/guitestmain.h"
#include "tests/support/virtualmidioutputs.h"

#include <gtest/gtest.h>

namespace tonvista::app::testing {

int runAppTests(int argc, char** argv, QSize screen)
{
    // A real error box would wait for a click that never comes; a test that
    // expects errors installs its own hook.
    TonvistaApplication::setErrorBoxHook([](const QString& message) {
        ADD_FAILURE() << "unexpected error box: " << message.toStdString();
    });
    // Never a real sound device: a click on a play button plays through at once on a virtual one,
    // unless a test installs its own.
    midigen::VirtualMidiOutputs virtualMidi(0, midigen::VirtualMidiOutputs::Timing::Instant);
    const midigen::ScopedMidiOutputs use(virtualMidi);
    return tonvista::testing::runWidgetTests<TonvistaApplication>(argc, argv, screen);
}

} // namespace tonvista::app::testing
