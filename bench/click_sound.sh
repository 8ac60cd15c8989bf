#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A click on the window's block-chord button to the chord's first sound, against FluidSynth's own
# shell's noteon of the same chord, on a private X server (Xvfb) and a private PulseAudio null sink
# at the default audio buffer (2 x 256 frames); bench_clicksound clicks as a user does and prints
# both medians and the ratio.
#   bench/click_sound.sh [BUILD_DIR] [RUNS] [PROGRAM_BUILD_DIR]
# PROGRAM_BUILD_DIR, the build whose window is measured, defaults to BUILD_DIR.
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
programs=$(cd "${3:-$build}" && pwd)
work=$(mktemp -d)
. "$(dirname "$0")/privatewindow.sh"
start_private_display
copy_window_program
"$build/bench/bench_clicksound" "$work/app/tonvista" "$runs" 2>"$work/errors" || { cat "$work/errors" >&2; exit 1; }
