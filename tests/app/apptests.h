// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/guitestmain.h"

#include <QSize>

namespace tonvista::app::testing {

/// Runs the GoogleTest cases of a program that drives Tonvista's windows,
/// on Tonvista's application object; an unexpected error box fails the test.
int runAppTests(int argc, char** argv, QSize screen = tonvista::testing::kTestScreen);

} // namespace tonvista::app::testing
