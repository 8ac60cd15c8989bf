#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A play request to its first sound sample, against FluidSynth's own shell's noteon at the same audio
# buffer, interleaved in one run on a private PulseAudio null sink (playback_bench starts it); prints
# both medians and the ratio.
#   bench/live_sound.sh [BUILD_DIR]
set -eu
build=${1:-build}
"$build/bench/playback_bench" --benchmark_filter=FirstSoundAfterPlayString --benchmark_format=json \
    2>/dev/null >"${TMPDIR:-/tmp}/live_sound.$$.json" || true
awk -F'[:,]' '
  /"median_ms"/ { ours = $2 } /"fluidsynth_median_ms"/ { theirs = $2 } /"buffer_ms"/ { buffer = $2 }
  /"error_message"/ { error = $0 }
  END {
    if (theirs == "") { print "live_sound: no measurement " error; exit 1 }
    printf "play request to first sample %.2f ms, fluidsynth noteon %.2f ms (buffer %.1f ms), ratio %.2f\n",
           ours, theirs, buffer, ours / theirs
  }' "${TMPDIR:-/tmp}/live_sound.$$.json"
rm -f "${TMPDIR:-/tmp}/live_sound.$$.json"
