// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/apptests.h"

int main(int argc, char** argv) { return tonvista::app::testing::runAppTests(argc, argv); }
