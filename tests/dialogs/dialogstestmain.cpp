// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include <QApplication>

int main(int argc, char** argv) { return tonvista::testing::runWidgetTests<QApplication>(argc, argv); }
