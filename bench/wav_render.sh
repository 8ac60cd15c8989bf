#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `tonvista-cli play --wav` of a long piece (1,000 notes of an arpeggio over three octaves, 20 ticks
# apart and 40 long: 201 s of sound) against FluidSynth's own file renderer on the same piece as a
# MIDI file written by `tonvista-cli play --mid`, whole programs run in turn (bench_runtimes);
# prints the medians and the ratios: against `fluidsynth -F` with reverb and chorus off (-R 0 -C 0)
# and against FluidSynth's defaults, which compute both, as the embedded synthesizer does.
#   bench/wav_render.sh [BUILD_DIR] [RUNS] [PROGRAM_BUILD_DIR]
# PROGRAM_BUILD_DIR, the build whose tonvista-cli is measured, defaults to BUILD_DIR.
set -eu
build=${1:-build}
runs=${2:-9}
cli=${3:-$build}/cli/tonvista-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
[ -r "$soundfont" ] || { echo "wav_render: needs $soundfont (package fluid-soundfont-gm)" >&2; exit 1; }
piece=$(awk 'BEGIN {
  for (i = 0; i < 1000; ++i) {
    step = i % 24; key = 48 + (step < 12 ? step * 3 : (24 - step) * 3)
    printf "%s%sN%d;40", (i ? "," : ""), (i ? "20;" : ""), key
  } }')
"$cli" play --mid "$work/piece.mid" "$piece"
echo "reverb and chorus off in FluidSynth:"
"$build/bench/bench_runtimes" "$runs" "$cli" play --wav "$work/ours.wav" "$piece" -- \
  fluidsynth -ni -q -R 0 -C 0 -r 44100 -F "$work/theirs.wav" "$soundfont" "$work/piece.mid"
echo "FluidSynth's defaults:"
"$build/bench/bench_runtimes" "$runs" "$cli" play --wav "$work/ours.wav" "$piece" -- \
  fluidsynth -ni -q -r 44100 -F "$work/theirs.wav" "$soundfont" "$work/piece.mid"
