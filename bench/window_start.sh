#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window mapped and first drawn, against a bare QMainWindow of the same size (bench_barewindow),
# started in turn on one private X server (Xvfb) and timed by bench_windowwatch from their start;
# prints the medians and the ratios. Beside them, the same for bench_fontwindow, the bare window
# with a menu bar and a label in each of the layout's fonts: what any window with the layout's text
# costs. Tonvista keeps its colours in a folder of the run's own.
#   bench/window_start.sh [BUILD_DIR] [RUNS] [PROGRAM_BUILD_DIR]
# PROGRAM_BUILD_DIR, the build whose program is measured, defaults to BUILD_DIR, whose bench/ tools
# measure it (an older build without the tools can be measured so).
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-40}
programs=$(cd "${3:-$build}" && pwd)
work=$(mktemp -d)
. "$(dirname "$0")/privatewindow.sh"
start_private_display
copy_window_program
watch="$build/bench/bench_windowwatch"
"$watch" "$work/app/tonvista" >/dev/null 2>&1 # the files into the page cache
"$watch" "$build/bench/bench_barewindow" 824 663 >/dev/null 2>&1
"$watch" "$build/bench/bench_fontwindow" 824 663 >/dev/null 2>&1
# A run that shows no window within 20 s (a busy machine) is left out and counted.
failed=0
i=0
while [ "$i" -lt "$runs" ]; do
  timeout 20 "$watch" "$work/app/tonvista" 2>/dev/null >>"$work/ours" || failed=$((failed + 1))
  timeout 20 "$watch" "$build/bench/bench_barewindow" 824 663 2>/dev/null >>"$work/floor" || failed=$((failed + 1))
  timeout 20 "$watch" "$build/bench/bench_fontwindow" 824 663 2>/dev/null >>"$work/fonts" || failed=$((failed + 1))
  i=$((i + 1))
done
[ "$failed" -eq 0 ] || echo "window_start: $failed runs showed no window and are left out"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
om=$(cut -d' ' -f1 "$work/ours" | median); of=$(cut -d' ' -f2 "$work/ours" | median)
fm=$(cut -d' ' -f1 "$work/floor" | median); ff=$(cut -d' ' -f2 "$work/floor" | median)
tm=$(cut -d' ' -f1 "$work/fonts" | median); tf=$(cut -d' ' -f2 "$work/fonts" | median)
echo "tonvista mapped $om ms, first frame $of ms; bare QMainWindow mapped $fm ms, first frame $ff ms"
echo "window with the layout's fonts and a menu bar: mapped $tm ms, first frame $tf ms"
awk -v om="$om" -v of="$of" -v fm="$fm" -v ff="$ff" -v tm="$tm" -v tf="$tf" 'BEGIN {
  printf "fonts window against the bare one: mapped %.2f, first frame %.2f\n", tm / fm, tf / ff
  printf "ratio mapped %.2f, first frame %.2f\n", om / fm, of / ff }'
