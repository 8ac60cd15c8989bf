#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One `tonvista-cli chord Eb m7` call against its floor, a minimal QCoreApplication that prints one
# JSON object (bench_qtjsonprint), run interleaved; prints both medians and the ratio.
#   bench/chord_call.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-300}
exec "$build/bench/bench_runtimes" "$runs" "$build/cli/tonvista-cli" chord Eb m7 -- "$build/bench/bench_qtjsonprint"
