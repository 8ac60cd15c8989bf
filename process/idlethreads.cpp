// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/idlethreads.h"

#include <cstdlib>

namespace tonvista::process {

void letIdleThreadsSleep() { ::setenv("OMP_WAIT_POLICY", "PASSIVE", 0); }

} // namespace tonvista::process
