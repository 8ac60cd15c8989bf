// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tonvistaapplication.h"
#include "tests/dialogs/guitestmain.h"

int main(int argc, char** argv)
{
    // A real error box would wait for a click that never comes; a test that
    // expects errors installs its own hook.
    tonvista::app::TonvistaApplication::setErrorBoxHook([](const QString& message) {
        ADD_FAILURE() << "unexpected error box: " << message.toStdString();
    });
    return tonvista::testing::runWidgetTests<tonvista::app::TonvistaApplication>(argc, argv);
}
